/*
 * Runs the main map generation and the text commands of PoolMapGenerator, then judges them by the
 * returned map, by gen->map and by the entries of engine::Debug. That log is shared by the whole
 * process, so a test that runs a second case clears it first. Where building matters, a
 * BuilderScene lends its builder to the generator, and the builder's mapData and the child count
 * of its root show what was cleared or built. The last two tests pin down the command table and
 * the exact text of the partition dumps.
 */
#include <gtest/gtest.h>

#include "BuilderScene.h"
#include "Support/GeneratorTest.h"

namespace {

// Calling rfind with position 0 can match at the very start only, so this is a prefix test and not
// a search through the whole message. An empty log gives false.
bool AnyEntryStartsWith(const std::string& prefix) {
    for (const auto& e : engine::Debug::Entries())
        if (e.message.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

class MainMapTest : public GeneratorTest {};

TEST_F(MainMapTest, DefaultsMakeANamedMapOverTheRootPartition) {
    auto m = gen->GenerateMainMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(gen->map, m);
    EXPECT_EQ(m->mapName, "Main");
    EXPECT_EQ(m->stageNo, 1);
    EXPECT_EQ(m->seed, 12345);
    EXPECT_EQ(m->width, 20);
    EXPECT_EQ(m->height, 20);
    EXPECT_EQ(m->cellSize, 4);
    ASSERT_TRUE(access->DebugRoot());
    // The root partition leaves one cell free on each side: 20 - 2 = 18 cells from cell 1.
    EXPECT_EQ(access->DebugRoot()->rect, (engine::RectInt{1, 1, 18, 18}));
    EXPECT_FALSE(m->bspNodeList.empty());
}

TEST_F(MainMapTest, LogsPicturesAndTheEndMarker) {
    auto m = gen->GenerateMainMap();
    ASSERT_TRUE(m);
    const auto& entries = engine::Debug::Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().message, "GenerateMainMap::End");
    // The leaf picture: a line feed, then 20 lines of 20 characters.
    bool picture = false;
    for (const auto& e : entries) {
        // Each of the 20 lines is 20 characters and its own line feed, so with the leading one the
        // message is 1 + 20 * 21 = 421 characters long.
        if (e.message.size() == 1 + 20 * 21 && e.message[0] == '\n') picture = true;
    }
    EXPECT_TRUE(picture);
    EXPECT_TRUE(AnyEntryStartsWith("RoomType: "));
    EXPECT_TRUE(AnyEntryStartsWith("FixAdjacentPoolLevelMismatchWithStairs: fixed "));
    EXPECT_TRUE(AnyEntryStartsWith("=== BSP Map With Level & Type ===\n"));
    // The expected text is put together from the map's own cells, so the check holds wherever the
    // generation puts start and goal.
    const glm::ivec2 s = m->startCell, g = m->goalCell;
    EXPECT_TRUE(engine::Debug::Contains("Start levelMap = " + std::to_string(Get(m->levelMap, *m, s.x, s.y)) +
                                            " (x=" + std::to_string(s.x) + ", y=" + std::to_string(s.y) + ")",
                                        engine::LogLevel::Info));
    EXPECT_TRUE(engine::Debug::Contains("Goal levelMap = " + std::to_string(Get(m->levelMap, *m, g.x, g.y)) +
                                            " (x=" + std::to_string(g.x) + ", y=" + std::to_string(g.y) + ")",
                                        engine::LogLevel::Info));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(MainMapTest, LeafNumbersContinueAcrossGenerations) {
    auto first = gen->GenerateMainMap();
    ASSERT_TRUE(first);
    // The counter lives in the generator and is not reset between maps. If the first map has 9
    // leaves, they are numbered 0 to 8 and the second map starts at 9.
    const int firstCount = static_cast<int>(first->bspNodeList.size());
    EXPECT_EQ(first->bspNodeList.front()->nodeNo, 0);
    auto second = gen->GenerateMainMap();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->bspNodeList.front()->nodeNo, firstCount);
    for (std::size_t i = 0; i < second->bspNodeList.size(); ++i) {
        EXPECT_EQ(second->bspNodeList[i]->nodeNo, firstCount + static_cast<int>(i));
    }
    EXPECT_EQ(gen->currentNodeNo, firstCount + static_cast<int>(second->bspNodeList.size()));
}

TEST_F(MainMapTest, GridsTooSmallForRoomsEndTheGenerationWithTheError) {
    // One side just below the limit of 8, then the other, then both, then a negative size.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{7, 20}, {20, 7}, {5, 5}, {-4, 20}}) {
        gen->width = w;
        gen->height = h;
        // Without this, the messages of the previous size would satisfy the checks below.
        engine::Debug::Clear();
        EXPECT_EQ(gen->GenerateMainMap(), nullptr) << w << "x" << h;
        EXPECT_TRUE(AnyEntryStartsWith("Exception:")) << w << "x" << h;
        // The failure is reported at Info level, so counting Error entries alone would miss it.
        EXPECT_TRUE(engine::Debug::Contains("Exception:", engine::LogLevel::Info));
        EXPECT_FALSE(engine::Debug::Contains("GenerateMainMap::End", engine::LogLevel::Info));
    }
    gen->width = 7;
    gen->height = 20;
    gen->GenerateMainMap();
    // The failed call returns null, yet gen->map already points to the unfinished map. Code that
    // needs a complete map has to go by the return value.
    ASSERT_TRUE(gen->map) << "the partly built map stays";
    EXPECT_EQ(gen->map->width, 7);

    // Both sides sit exactly on the limit, which together with the 7 above fixes the boundary.
    gen->width = 8;
    gen->height = 8;
    EXPECT_TRUE(gen->GenerateMainMap()) << "eight cells are enough";
}

TEST_F(MainMapTest, DebugCommandClearsGeneratesAndBuilds) {
    // The scene begins with three children under the build root. A count of 0 after the command
    // shows that they were removed and that this build left none of its own there.
    BuilderScene scene(3);
    gen->builder = scene.builder;
    EXPECT_TRUE(gen->RunCommand("Generate Main Map (Clear + Build)"));
    EXPECT_EQ(scene.root->childCount(), 0);
    ASSERT_TRUE(scene.builder->mapData);
    EXPECT_EQ(scene.builder->mapData, gen->map);

    // Six cells are too few, so the generation yields null. The command still hands that null on,
    // which makes the builder log an error and drop the map of the earlier run.
    gen->width = 6;
    engine::Debug::Clear();
    gen->GenerateMainMap_Debug();
    EXPECT_TRUE(engine::Debug::Contains("mapData is null", engine::LogLevel::Error));
    EXPECT_EQ(scene.builder->mapData, nullptr);
}

TEST_F(MainMapTest, WithoutBuilderTheCommandStillGeneratesAndLogs) {
    gen->GenerateMainMap_Debug();
    EXPECT_TRUE(gen->map);
    EXPECT_TRUE(engine::Debug::Contains("GenerateMainMap::End", engine::LogLevel::Info));
}

TEST_F(MainMapTest, ClearMapDataForgetsTheBuildButKeepsTheMainMap) {
    BuilderScene scene(4);
    gen->builder = scene.builder;
    auto m = gen->GenerateMainMap();
    // GenerateMainMap is called directly here, not through the command that also builds, so the
    // map is given to the builder by hand.
    scene.builder->mapData = m;
    EXPECT_TRUE(gen->RunCommand("Clear Map Data"));
    EXPECT_EQ(scene.root->childCount(), 0);
    EXPECT_EQ(scene.builder->mapData, nullptr);
    EXPECT_EQ(gen->map, m);

    scene.builder->mapData = m;
    // Without a root there are no children to remove, but the map must be let go all the same.
    scene.builder->buildRoot = nullptr;
    gen->ClearCurrentMap();
    EXPECT_EQ(scene.builder->mapData, nullptr) << "a missing root still forgets the map";

    // Nothing is checked after these calls: the test passes if both get by without a builder.
    gen->builder = nullptr;
    gen->ClearCurrentMap();
    gen->BuildFromMapData(m);
}

TEST_F(MainMapTest, BuildFromMapDataClearsFirst) {
    BuilderScene scene(2);
    gen->builder = scene.builder;
    auto m = access->CreateEmptyMap("Picked", 8, 8);
    // The two old children vanish although the map comes from outside the generator, so the
    // clearing belongs to this call and not to the generation.
    gen->BuildFromMapData(m);
    EXPECT_EQ(scene.root->childCount(), 0);
    EXPECT_EQ(scene.builder->mapData, m);
    // A null map replaces the picked one; the builder does not fall back to what it had.
    gen->BuildFromMapData(nullptr);
    EXPECT_TRUE(engine::Debug::Contains("mapData is null", engine::LogLevel::Error));
    EXPECT_EQ(scene.builder->mapData, nullptr);
}

TEST_F(MainMapTest, CommandTable) {
    // The two lists run in step with the table, so the order of the commands is checked as well as
    // their texts and targets.
    const std::vector<std::string> texts = {"Generate Main Map (Clear + Build)", "Clear Map Data",
                                            "Generate Simple Pool Room",         "Generate Maze Pool",
                                            "Generate Stair Room",               "Generate Pool Complex",
                                            "Generate StairsAndPoolsWithRails"};
    const std::vector<engine::CommandTable<PoolMapGenerator>::Operation> operations = {
        &PoolMapGenerator::GenerateMainMap_Debug,  &PoolMapGenerator::ClearCurrentMap,
        &PoolMapGenerator::GenerateSimplePoolRoom, &PoolMapGenerator::GenerateMazePool,
        &PoolMapGenerator::GenerateStairRoom,      &PoolMapGenerator::GeneratePoolComplex,
        &PoolMapGenerator::GenerateRandomStairsAndPoolsWithRails};
    const auto& table = PoolMapGenerator::Commands();
    ASSERT_EQ(table.size(), texts.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].first, texts[i]);
        EXPECT_TRUE(table[i].second == operations[i]) << texts[i];
    }
    // A command is found by its full text. The beginning of a valid one, or an empty text, finds
    // nothing and returns false.
    EXPECT_FALSE(gen->RunCommand("Generate Main Map"));
    EXPECT_FALSE(gen->RunCommand(""));

    BuilderScene scene;
    gen->builder = scene.builder;
    // The two blanks stand for the main map and clear commands and keep the indices in line with
    // texts; the loop starts at 2 and never reads them. The last map's name differs from its
    // command text.
    const std::vector<std::string> names = {"", "", "SimplePoolRoom", "MazePool", "StairRoom", "PoolComplex",
                                            "RandomStairsAndPools"};
    for (std::size_t i = 2; i < texts.size(); ++i) {
        EXPECT_TRUE(gen->RunCommand(texts[i]));
        ASSERT_TRUE(scene.builder->mapData) << texts[i];
        EXPECT_EQ(scene.builder->mapData->mapName, names[i]);
    }
}

TEST_F(MainMapTest, NodeDumpLines) {
    auto pool = Leaf(1, 1, 8, 8), slider = Leaf(9, 1, 8, 8);
    pool->roomType = RoomType::Pool;
    pool->room = engine::RectInt{2, 3, 4, 5};
    slider->roomType = RoomType::SliderPool;
    slider->room = engine::RectInt{10, 2, 6, 4};
    auto root = Inner(pool, slider);
    // The parent comes first, then its children in order. The second call passes null and must add
    // no line, hence three entries for three nodes.
    PartitionTreeLog::PrintBSPNodeInfo(root);
    PartitionTreeLog::PrintBSPNodeInfo(nullptr);
    const auto& e = engine::Debug::Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].message, "RoomType: Normal, Rect: x=0, y=0, xMax=0, yMax=0, IsLeaf: False");
    // The dump gives the room, not the partition, and its far sides are start plus size: 2 + 4 = 6
    // and 3 + 5 = 8.
    EXPECT_EQ(e[1].message, "RoomType: Pool, Rect: x=2, y=3, xMax=6, yMax=8, IsLeaf: True, Floor: yes");
    EXPECT_EQ(e[2].message, "RoomType: SliderPool, Rect: x=10, y=2, xMax=16, yMax=6, IsLeaf: True, Slider: yes, Floor: yes");

    engine::Debug::Clear();
    // This print uses the partition instead: the same leaf now shows 1, 1 with size 8 by 8,
    // although its room is 4 by 5.
    PartitionTreeLog::PrintRoomTypes(root);
    ASSERT_EQ(engine::Debug::Entries().size(), 3u);
    EXPECT_EQ(engine::Debug::Entries()[1].message, "RoomType: Pool, Rect: (x:1, y:1, width:8, height:8)");
}
