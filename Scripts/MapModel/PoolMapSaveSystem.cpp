/*
 * Keeps one JSON file per stage number in the persistent data folder. Saving, loading and the
 * existence test all take their path from GetPath, so they agree on the file. A map is saved under
 * the number it carries itself.
 */
#include "Scripts/MapModel/PoolMapSaveSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"

namespace {
constexpr int kMinimumStageCount = 10;
}

bool PoolMapSaveSystem::Save(const PoolMapData& map) {
    const std::string path = GetPath(map.stageNo);
    if (!PoolMapDocument::CanWrite(map, path)) return false;
    if (!engine::FileSystem::WriteAllText(path, PoolMapDocument::ToJson(map))) return false;
    engine::Debug::Log("Saved: " + path);
    return true;
}

std::shared_ptr<PoolMapData> PoolMapSaveSystem::Load(int stageNo) {
    const std::string path = GetPath(stageNo);
    // Asking first keeps a stage that was never saved an ordinary log entry.
    if (!engine::FileSystem::Exists(path)) {
        engine::Debug::Log("No save found: " + path);
        return nullptr;
    }
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    return text ? PoolMapDocument::FromJson(*text, path) : nullptr;
}

bool PoolMapSaveSystem::Exists(int stageNo) { return engine::FileSystem::Exists(GetPath(stageNo)); }

// Counts files, not stage numbers: with only stage 40 saved the result is 10, with twelve files it
// is 12.
int PoolMapSaveSystem::GetStageCount() {
    const std::string folder = engine::Application::PersistentDataPath();
    if (!engine::FileSystem::DirectoryExists(folder)) return kMinimumStageCount;
    const int saved = static_cast<int>(engine::FileSystem::GetFiles(folder, "stage_*.json").size());
    return std::max(kMinimumStageCount, saved);
}

std::string PoolMapSaveSystem::GetPath(int stageNo) {
    return fmt::format("{0}/stage_{1}.json", engine::Application::PersistentDataPath(), stageNo);
}
