/*
 * Checks the builder passes that put ceilings, lights, dividers, props, start and goal into a
 * finished map. Each test fills template slots and map records, builds once, then reads back the
 * placed copies by template name. In the expected positions a cell is 3 units wide and a level 3
 * units high, so cell (x, y) on level n lies at (3x, 3n + offset, 3y). Passes that use chance
 * share one global generator, so those tests seed it, make the expected draws, seed it again and
 * build. The next value after the build then shows whether the number of draws was right.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

using engine::Debug;
using engine::LogLevel;
using engine::Random;
using Names = std::vector<std::string>;

TEST_F(BuilderTest, CeilingFollowsTheCellLevelAndRisesHigherOverLargePools) {
    auto map = MakeMap(2, 1);
    map->levelMap = {1, 1};
    // Both cells are on level 1, which adds 3. The ceiling base is 9 for room type 0 and 15 for
    // room type 3, giving 12 and 18.
    map->roomTypeMap = {0, 3};
    map->waterAreas.push_back({{0, 0}, {1, 0}, 1, 3.0f});  // no offset for the ceiling
    builder->BuildMapFromData(map);
    EXPECT_EQ(Positions({"Ceiling"}), (Names{"Ceiling (0.00, 12.00, 0.00)", "Ceiling (3.00, 18.00, 0.00)"}));
}

TEST_F(BuilderTest, CeilingLightsEveryFourthCellUnlessAWall) {
    // On a 9 by 9 map the columns and rows 0, 4 and 8 make nine candidate cells. The wall at (0,
    // 4) removes one, leaving eight lights.
    auto map = MakeMap(9, 9);
    SetCell(*map, 4, 0, 1);
    SetCell(*map, 0, 4, 2);  // wall: no light
    SetCell(*map, 8, 8, 6);  // outer wall: light
    // Column 2 is not a multiple of 4, so this cell gets no light although its tile is the same as
    // that of (4, 0), which does.
    SetCell(*map, 2, 0, 1);
    // Two levels up raise this light by 6, from 9 to 15.
    map->levelMap[4 + 8 * 9] = 2;
    builder->BuildMapFromData(map);
    // The list runs column by column: x changes slowest, z fastest.
    const Names expected = {"Light (0.00, 9.00, 0.00)",   "Light (0.00, 9.00, 24.00)",
                            "Light (12.00, 9.00, 0.00)",  "Light (12.00, 9.00, 12.00)",
                            "Light (12.00, 15.00, 24.00)", "Light (24.00, 9.00, 0.00)",
                            "Light (24.00, 9.00, 12.00)",  "Light (24.00, 9.00, 24.00)"};
    EXPECT_EQ(Positions({"Light"}), expected);
}

TEST_F(BuilderTest, DividerIndexIsClampedAndTheRecordScaleApplied) {
    builder->SetCeilingDividerPrefabs({Template("DivA"), Template("DivB"), Template("DivC")});
    auto map = MakeMap(2, 2);
    // The last field is the template index. With three templates, -1 is clamped to 0 (DivA) and 7
    // to 2 (DivC), so a divider with a bad index is still built, unlike a ring or ball.
    map->ceilingDividers.push_back({{1.0f, 7.5f, 2.0f}, {3.0f, 2.0f, 0.2f}, Direction::East, -1});
    map->ceilingDividers.push_back({{4.0f, 9.0f, 1.5f}, {0.2f, 2.0f, 3.0f}, Direction::North, 7});
    map->ceilingDividers.push_back({{0.0f, 9.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Direction::North, 1});
    builder->BuildMapFromData(map);
    // The order follows the records, which is what ties each index to its template: -1, 7, 1
    // become DivA, DivC, DivB. Positions are taken as recorded, with no scaling by cell size.
    EXPECT_EQ(Positions({"DivA", "DivB", "DivC"}),
              (Names{"DivA (1.00, 7.50, 2.00)", "DivC (4.00, 9.00, 1.50)", "DivB (0.00, 9.00, 0.00)"}));
    EXPECT_EQ(Placed("DivA")[0]->transform()->localScale(), glm::vec3(3.0f, 2.0f, 0.2f));
    EXPECT_EQ(Placed("DivC")[0]->transform()->localScale(), glm::vec3(0.2f, 2.0f, 3.0f));
}

TEST_F(BuilderTest, FloatRingSitsHalfAUnitBelowItsLevelWithAWholeDegreeTurn) {
    builder->floatRingPrefabs = {Template("Ring0"), Template("Ring1")};
    auto map = MakeMap(5, 5);
    // The maps are stored row by row, so cell (3, 1) of a map 5 wide is at index 3 + 1 * 5 = 8.
    map->levelMap[3 + 1 * 5] = 2;
    map->floatRings.push_back({{3, 1}, 0, 2});  // index == length: skipped, no draw
    map->floatRings.push_back({{3, 1}, 9, 1});  // the record's own level is ignored
    // A negative index is skipped as well, and like the first record it may not use up a random
    // number.
    map->floatRings.push_back({{0, 0}, 0, -1});

    Random::InitState(77);
    // The integer overload is used, so the turn is a whole number of degrees from 0 to 359. The
    // float overload would give another rotation.
    const int turn = Random::Range(0, 360);
    const float next = Random::Value();
    Random::InitState(77);
    builder->BuildMapFromData(map);

    // Cell (3, 1) on level 2 gives x = 9, z = 3 and y = 2 * 3 - 0.5 = 5.5.
    EXPECT_EQ(Positions({"Ring0", "Ring1"}), (Names{"Ring1 (9.00, 5.50, 3.00)"}));
    EXPECT_TRUE(SameRotation(Placed("Ring1")[0]->transform()->rotation(),
                             engine::Quaternion::Euler(0.0f, static_cast<float>(turn), 0.0f)));
    EXPECT_EQ(Random::Value(), next);  // exactly one draw was made
}

TEST_F(BuilderTest, BallTakesARandomTurnThenARandomSizeOfItsTemplate) {
    engine::GameObject* ballTemplate = Template("Ball");
    // A template scale other than 1 shows that the random size multiplies it and does not replace
    // it.
    ballTemplate->transform()->SetLocalScale(glm::vec3(2.0f));
    builder->ballPrefabs = {ballTemplate};
    auto map = MakeMap(3, 3);
    map->balls.push_back({{1, 2}, 0});
    map->balls.push_back({{1, 2}, 1});  // out of range: no draws

    Random::InitState(5);
    // These draws must stay in the builder's order, turn before size. Swapping them here or there
    // gives different values from the same seed.
    const glm::quat turn = Random::RotationUniform();
    const float size = Random::Range(0.6f, 1.4f);
    const float next = Random::Value();
    Random::InitState(5);
    builder->BuildMapFromData(map);

    const auto balls = Placed("Ball");
    ASSERT_EQ(balls.size(), 1u);
    // Cell (1, 2) gives x = 3 and z = 6; the ball's centre is 0.2 above level 0.
    EXPECT_EQ(Describe("Ball", balls[0]->transform()->position()), "Ball (3.00, 0.20, 6.00)");
    EXPECT_TRUE(SameRotation(balls[0]->transform()->rotation(), turn));
    EXPECT_EQ(balls[0]->transform()->localScale(), glm::vec3(2.0f * size));
    EXPECT_GE(size, 0.6f);
    EXPECT_LE(size, 1.4f);
    // Equal only if the skipped second record drew nothing.
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(BuilderTest, SharedGeneratorIsDrawnInPassOrderRingsThenBalls) {
    builder->floatRingPrefabs = {Template("Ring")};
    builder->ballPrefabs = {Template("Ball")};
    auto map = MakeMap(3, 3);
    map->balls.push_back({{0, 0}, 0});  // listed first, but the ring pass runs first
    map->floatRings.push_back({{1, 1}, 0, 0});
    map->floatRings.push_back({{2, 2}, 0, 0});

    Random::InitState(123);
    // The expected sequence is one draw per ring in record order, then the turn and size of the
    // ball. Moving a pass in the builder would change how every seeded map looks, and this test
    // would fail.
    const int ring1 = Random::Range(0, 360);
    const int ring2 = Random::Range(0, 360);
    const glm::quat ballTurn = Random::RotationUniform();
    const float ballSize = Random::Range(0.6f, 1.4f);
    const float next = Random::Value();
    Random::InitState(123);
    builder->BuildMapFromData(map);

    const auto rings = Placed("Ring");
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_TRUE(SameRotation(rings[0]->transform()->rotation(), engine::Quaternion::Euler(0, float(ring1), 0)));
    EXPECT_TRUE(SameRotation(rings[1]->transform()->rotation(), engine::Quaternion::Euler(0, float(ring2), 0)));
    EXPECT_TRUE(SameRotation(Placed("Ball")[0]->transform()->rotation(), ballTurn));
    EXPECT_EQ(Placed("Ball")[0]->transform()->localScale(), glm::vec3(ballSize));
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(BuilderTest, MapWithoutRandomPropsDrawsNothing) {
    builder->floatRingPrefabs = {Template("Ring")};
    builder->ballPrefabs = {Template("Ball")};
    auto map = MakeMap(4, 4);
    SetCell(*map, 1, 1, 1, 1);
    // A museum record is included to show that its placement does not touch the generator.
    map->museumObjects.push_back({{1, 1}, 1, 0, MuseumObjectType::Stand, {0, 0}});
    Random::InitState(9);
    const float first = Random::Value();
    Random::InitState(9);
    builder->BuildMapFromData(map);
    // The first value after seeding is still unused once the build is over, so having ring and
    // ball templates set costs no draw without records for them.
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(BuilderTest, SculpturesTakeTheRecordPlacementAndSkipEmptySlots) {
    // The empty slot keeps its index, so record index 2 still means Sculpt2 and does not move down
    // to 1.
    builder->sculpturePrefabs = {Template("Sculpt0"), nullptr, Template("Sculpt2")};
    auto map = MakeMap(2, 2);
    const glm::quat turn = engine::Quaternion::Euler(0.0f, 33.0f, 0.0f);
    map->sculptures.push_back({0, {1.5f, -2.0f, 7.25f}, turn, {1.5f, 1.5f, 1.5f}, {}, 0});
    map->sculptures.push_back({1, {0.0f, 0.0f, 0.0f}, turn, {1.0f, 1.0f, 1.0f}, {}, 0});
    // Index 3 equals the number of slots and is out of range. It is left out, as is index 1 with
    // its empty slot, and the record after it is still placed.
    map->sculptures.push_back({3, {0.0f, 0.0f, 0.0f}, turn, {1.0f, 1.0f, 1.0f}, {}, 0});
    map->sculptures.push_back({2, {4.0f, 1.0f, 2.0f}, turn, {0.5f, 2.0f, 1.0f}, {}, 0});
    builder->BuildMapFromData(map);

    // Sculpture positions are world coordinates: they are not multiplied by the cell size, and a
    // height below zero is kept.
    EXPECT_EQ(Positions({"Sculpt0", "Sculpt2"}), (Names{"Sculpt0 (1.50, -2.00, 7.25)", "Sculpt2 (4.00, 1.00, 2.00)"}));
    EXPECT_TRUE(SameRotation(Placed("Sculpt0")[0]->transform()->rotation(), turn));
    EXPECT_EQ(Placed("Sculpt2")[0]->transform()->localScale(), glm::vec3(0.5f, 2.0f, 1.0f));
}

TEST_F(BuilderTest, MuseumItemStandsAboveItsStandAndMissingTemplatesPlaceNothing) {
    builder->museumStandPrefabs = {Template("Stand")};
    builder->museumItemPrefabs = {Template("ItemA"), Template("ItemB")};
    auto map = MakeMap(6, 6);
    // The fields after the cell are the level and then the template index, so this stand is on
    // level 1 with template 0.
    map->museumObjects.push_back({{3, 4}, 1, 0, MuseumObjectType::Stand, {0, 0}});
    map->museumObjects.push_back({{3, 4}, 1, 1, MuseumObjectType::Item, {0, 0}});
    map->museumObjects.push_back({{2, 2}, 0, 0, MuseumObjectType::Painting, {0, 0}});  // no painting templates
    map->museumObjects.push_back({{2, 2}, 0, 0, static_cast<MuseumObjectType>(5), {0, 0}});
    map->museumObjects.push_back({{2, 2}, 0, 4, MuseumObjectType::Item, {0, 0}});  // index past the array
    builder->BuildMapFromData(map);

    // The record's level 1 gives the stand y = 3, and the item in the same cell is 0.7 higher.
    // Item index 1 picks ItemB, so ItemA does not appear.
    EXPECT_EQ(Positions({"Stand", "ItemA", "ItemB"}), (Names{"Stand (9.00, 3.00, 12.00)", "ItemB (9.00, 3.70, 12.00)"}));
    EXPECT_TRUE(Debug::Contains("template index 4 out of range", LogLevel::Warning));
}

TEST_F(BuilderTest, StartAndGoalAreLoggedAndPlaced) {
    engine::GameObject* holder = engine::GameObject::Create("PlayerHolder");
    engine::GameObject* player = engine::GameObject::Create("Player");
    // The parent is set to show that the builder moves the existing player and leaves it where it
    // is in the hierarchy.
    player->transform()->SetParent(holder->transform());
    builder->playerObject = player;
    auto map = MakeMap(12, 9);
    map->startCell = {2, 2};
    map->goalCell = {10, 7};
    map->levelMap[10 + 7 * 12] = 2;
    map->waterAreas.push_back({{0, 0}, {11, 8}, 0, 3.0f});  // no offset for start or goal
    builder->BuildMapFromData(map);

    EXPECT_TRUE(Debug::Contains("InitStartGoal()::startCell: (2, 2) width:12 height:9", LogLevel::Info));
    EXPECT_TRUE(Debug::Contains("InitStartGoal()::goalCell: (10, 7) width:12 height:9", LogLevel::Info));
    // Start cell (2, 2) gives x = z = 6, with the player 1 unit above level 0.
    EXPECT_EQ(player->transform()->position(), glm::vec3(6.0f, 1.0f, 6.0f));
    EXPECT_EQ(player->transform()->parent(), holder->transform());
    // Goal cell (10, 7) on level 2 gives x = 30, z = 21 and y = 2 * 3 + 0.5 = 6.5.
    EXPECT_EQ(Positions({"Goal"}), (Names{"Goal (30.00, 6.50, 21.00)"}));
}

TEST_F(BuilderTest, OffGridStartOrGoalIsReportedAndLeftOut) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    builder->playerObject = player;
    auto map = MakeMap(4, 4);
    // Valid columns are 0 to 3, so x = 4 is the first one past the edge; the goal below tests the
    // other side with -1.
    map->startCell = {4, 0};
    map->goalCell = {0, -1};
    builder->BuildMapFromData(map);
    // A rejected start leaves the player exactly where it stood before the build.
    EXPECT_EQ(player->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(Placed("Goal").empty());
    EXPECT_TRUE(Debug::Contains("Invalid startCell: (4, 0)", LogLevel::Warning));
    EXPECT_TRUE(Debug::Contains("Invalid goalCell: (0, -1)", LogLevel::Warning));
}

TEST_F(BuilderTest, MissingCeilingTemplatesAreReportedOnceAndTheRestIsBuilt) {
    builder->ceilingPrefab = nullptr;
    builder->ceilingLightPrefab = nullptr;
    auto map = MakeMap(5, 5);
    SetCell(*map, 1, 1, 2);
    builder->BuildMapFromData(map);
    // The map has 25 cells, yet each missing template is reported once and not per cell. The exact
    // count also means that no other warning may appear in this build.
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Debug::Contains("PoolMapBuilder: ceilingPrefab is not set", LogLevel::Warning));
    EXPECT_TRUE(Debug::Contains("PoolMapBuilder: ceilingLightPrefab is not set", LogLevel::Warning));
    EXPECT_EQ(Placed("Wall").size(), 1u);
}
