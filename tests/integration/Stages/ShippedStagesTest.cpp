/*
 * Loads the shipped stages and the named sample maps through the real loaders and checks that what
 * comes back is consistent. No hall is built and no engine runs: the tests look only at the map
 * data and at the errors logged while loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Scripts/MapModel/PoolMapSaveLoad.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Scripts/MapModel/TileType.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

using engine::Debug;

// The documents that tools/make-stages.sh writes into the resource store.
constexpr int kShippedStages = 10;

// The list may hold null entries, which are skipped.
int LargePools(const PoolMapData& map) {
    return static_cast<int>(std::count_if(map.bspNodeList.begin(), map.bspNodeList.end(), [](const auto& node) {
        return node && node->roomType == RoomType::LargePool;
    }));
}

// Rows are stored one after another and cell.y picks the row. There is no range check, so the cell
// must lie in the grid.
int TileAt(const PoolMapData& map, glm::ivec2 cell) {
    return map.tileMap[cell.x + cell.y * map.width];
}

class ShippedStages : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot("");
    }
    LogCapture capturedLog;
};

TEST_F(ShippedStages, EveryStageReadsBackAsAMainMapWithItsStageRules) {
    // More stages than ten are allowed, but only the first ten are checked below.
    EXPECT_GE(PoolMapStageLoader::GetStageCount(), kShippedStages);
    for (int stage = 1; stage <= kShippedStages; ++stage) {
        const auto map = PoolMapStageLoader::Load(stage);
        ASSERT_NE(map, nullptr) << "stage " << stage;
        EXPECT_EQ(map->mapName, "Main");
        EXPECT_EQ(map->stageNo, stage);
        EXPECT_EQ(map->cellSize, 4);
        EXPECT_GE(map->width, 20);
        if (stage == 1 || stage == 3) {
            EXPECT_EQ(LargePools(*map), 0) << "stage " << stage;
        }
        if (stage == 2 || stage == 4 || stage == 5) {
            EXPECT_GE(LargePools(*map), 1) << "stage " << stage;
        }
        // Stages 6 to 10 may have large pools or not; whichever stage has one must also have a
        // slide.
        if (LargePools(*map) > 0) {
            EXPECT_FALSE(map->slides.empty()) << "stage " << stage;
        }

        // Start and goal are apart, on floor, and joined by the recorded path.
        const glm::ivec2 gap = map->goalCell - map->startCell;
        // Distance is counted in cells along both axes: a map 20 wide needs at least 10 between
        // start and goal.
        EXPECT_GE(std::abs(gap.x) + std::abs(gap.y), map->width / 2) << "stage " << stage;
        EXPECT_EQ(TileAt(*map, map->startCell), static_cast<int>(TileType::Floor));
        EXPECT_EQ(TileAt(*map, map->goalCell), static_cast<int>(TileType::Floor));
        // Stops the test here, since front() and back() need a non-empty path.
        ASSERT_FALSE(map->debugPathCells.empty());
        EXPECT_EQ(map->debugPathCells.front(), map->startCell);
        EXPECT_EQ(map->debugPathCells.back(), map->goalCell);
    }
    // Checked once after the loop, so an error logged by any of the ten loads fails the test.
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(ShippedStages, TheSampleMapsReadBack) {
    for (const char* name : {"simple_pool_room", "maze_pool", "stair_room", "pool_complex",
                             "stairs_and_pools_with_rails", "main_20x20", "main_30x30", "main_40x40"}) {
        const auto map = PoolMapSaveLoad::LoadMap(name);
        ASSERT_NE(map, nullptr) << name;
        // One tile per cell: a 20 x 20 map must hold 400 entries.
        EXPECT_EQ(map->tileMap.size(), static_cast<size_t>(map->width * map->height)) << name;
    }
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
}

}  // namespace
