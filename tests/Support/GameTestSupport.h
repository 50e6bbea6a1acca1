#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/GameStageContext.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

// A w x h map of floor cells on level 0 with a start and a goal cell.
inline std::shared_ptr<PoolMapData> FloorMap(int w, int h, glm::ivec2 start = {1, 1}, glm::ivec2 goal = {2, 1}) {
    auto map = std::make_shared<PoolMapData>();
    map->width = w;
    map->height = h;
    map->cellSize = 3;
    const size_t cells = static_cast<size_t>(w * h);
    FillGrids(*map, cells, 0);
    map->tileMap.assign(cells, 1);
    map->startCell = start;
    map->goalCell = goal;
    return map;
}

// A resource store of its own in a temporary folder, with stage and map
// documents written on demand; the default store comes back afterwards.
class TempResources {
public:
    TempResources() {
        root_ = std::filesystem::temp_directory_path() /
                ("poolhall_game_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Stages");
        std::filesystem::create_directories(root_ / "Maps");
        engine::Resources::SetRoot(root_.string());
    }
    ~TempResources() {
        engine::Resources::SetRoot("");
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& relativePath, const PoolMapData& map) const {
        std::ofstream(root_ / (relativePath + ".json")) << PoolMapDocument::ToJson(map);
    }
    // Stages 1..count, each a floor map whose start cell tells them apart.
    void WriteStages(int count) const {
        for (int n = 1; n <= count; ++n) {
            auto map = FloorMap(4 + n, 4, {n % 3 + 1, 1}, {0, 0});
            map->stageNo = n;
            char name[32];
            std::snprintf(name, sizeof name, "Stages/stage_%02d", n);
            Write(name, *map);
        }
    }

private:
    std::filesystem::path root_;
};

// The log's messages, in order, that start with prefix.
inline std::vector<std::string> LogLines(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Debug::Entries())
        if (e.message.rfind(prefix, 0) == 0) out.push_back(e.message);
    return out;
}

inline int LogCount(const std::string& message) {
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Entries()) n += e.message == message;
    return n;
}

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        GameStageContext::selectedStageIndex = 0;
    }

    void Frames(int n) { eng.RunFrames(n, kFrame); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return eng.RunUntil(done, maxFrames, kFrame); }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine eng;
    LogCapture capturedLog;
};
