/*
 * Pins the values that new maps and their records start with, the integer codes of the
 * enumerations, the bit arithmetic of the edge flags and the far edges of a rectangle. The tests
 * share no state and need no order, since each builds its own values. A failure here means that a
 * default or a code has changed, which other code may depend on.
 */
#include <gtest/gtest.h>

#include "Scripts/MapModel/EdgeFlags.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ShapeType.h"
#include "Scripts/MapModel/TileType.h"

namespace {

TEST(PoolMapDataDefaults, NewMapHasCellSizeThreeAndNothingElse) {
    const PoolMapData map;
    EXPECT_EQ(map.cellSize, 3);
    EXPECT_EQ(map.stageNo, 0);
    EXPECT_EQ(map.width, 0);
    EXPECT_EQ(map.height, 0);
    EXPECT_EQ(map.seed, 0);
    EXPECT_TRUE(map.mapName.empty());
    EXPECT_EQ(map.startCell, glm::ivec2(0, 0));
    EXPECT_EQ(map.goalCell, glm::ivec2(0, 0));
    // Goes through the table of grid members, so a grid added to that table is covered without
    // touching this test. The lists below are named one by one, and a new list has to be added by
    // hand.
    for (const auto& grid : kPoolMapGrids) EXPECT_TRUE((map.*grid.member).empty()) << grid.name;
    EXPECT_TRUE(map.waterAreas.empty() && map.slides.empty() && map.islands.empty() && map.stairspirals.empty() &&
                map.ladders.empty() && map.floatRings.empty() && map.balls.empty() && map.museumObjects.empty() &&
                map.bspNodeList.empty() && map.ceilingDividers.empty() && map.sculptures.empty() &&
                map.debugReachableCells.empty() && map.debugPathCells.empty());
}

TEST(PoolMapRecordDefaults, OnlyTheNamedFieldsAreNonZero) {
    const SlideData slide;
    EXPECT_FLOAT_EQ(slide.radius, 1.2f);
    EXPECT_EQ(slide.sides, 12);
    EXPECT_TRUE(slide.leftRail);
    EXPECT_TRUE(slide.rightRail);
    EXPECT_TRUE(slide.points.empty() && slide.knots.empty() && slide.slideName.empty());
    EXPECT_EQ(slide.type, SlideType::Straight);
    EXPECT_EQ(slide.startCell, glm::ivec2(0, 0));
    EXPECT_EQ(slide.materialIndex, 0);

    const IslandData island;
    EXPECT_EQ(island.sizeX, 3);
    EXPECT_EQ(island.sizeY, 3);
    EXPECT_FALSE(island.hasLadder);
    EXPECT_EQ(island.direction, Direction::North);

    const WaterAreaData water;
    EXPECT_FLOAT_EQ(water.waterHeight, 0.2f);
    EXPECT_EQ(water.waterLevel, 0);
    EXPECT_EQ(water.maxCell, glm::ivec2(0, 0));

    const SculptureData sculpture;
    // The default rotation is all zeros, which is not the identity rotation with w at 1, and the
    // scale is zero too. Code that creates a sculpture has to set both.
    EXPECT_EQ(sculpture.rotation.x, 0.0f);
    EXPECT_EQ(sculpture.rotation.y, 0.0f);
    EXPECT_EQ(sculpture.rotation.z, 0.0f);
    EXPECT_EQ(sculpture.rotation.w, 0.0f);
    EXPECT_EQ(sculpture.scale, glm::vec3(0.0f));
    EXPECT_EQ(sculpture.roomRect, engine::RectInt{});

    const BSPNode node;
    // A new node is a leaf: neither child is set.
    EXPECT_FALSE(node.left || node.right);
    EXPECT_EQ(node.roomType, RoomType::Normal);
    EXPECT_EQ(node.room.width, 0);
}

// An enumerator inserted or removed ahead of one without an explicit value shifts its code, and a
// number kept from before would then mean something else. Checking members late in the lists
// catches such a shift.
TEST(PoolMapEnumerations, StoredCodesAreFixed) {
    EXPECT_EQ(static_cast<int>(ShapeType::RampWest), 8);
    EXPECT_EQ(static_cast<int>(ShapeType::StairNorth2X), 11);
    EXPECT_EQ(static_cast<int>(ShapeType::StairWest2X), 14);
    EXPECT_EQ(static_cast<int>(TileType::HalfWall), 7);
    EXPECT_EQ(static_cast<int>(RoomType::Spiral), 6);
    EXPECT_EQ(static_cast<int>(Direction::West), 3);
    EXPECT_EQ(static_cast<int>(MuseumObjectType::Painting), 2);
    EXPECT_EQ(static_cast<int>(SlideType::Drop), 3);
}

// The flags are single bits: North 1, South 2, East 4 and West 8. So North with West is 9, and
// South with East is 6, from which clearing South leaves 4.
TEST(PoolMapEnumerations, EdgeFlagsCombineAsBits) {
    EXPECT_EQ(static_cast<int>(EdgeFlags::North | EdgeFlags::West), 9);
    EXPECT_EQ(static_cast<int>(EdgeFlags::North | EdgeFlags::East), 5);
    EdgeFlags rails = EdgeFlags::South;
    rails |= EdgeFlags::East;
    EXPECT_EQ((rails & EdgeFlags::East), EdgeFlags::East);
    EXPECT_EQ((rails & EdgeFlags::North), EdgeFlags::None);
    rails &= ~EdgeFlags::South;
    EXPECT_EQ(rails, EdgeFlags::East);
    // The complement stays within the four edge bits; a plain integer complement of 0 would be -1.
    EXPECT_EQ(static_cast<int>(~EdgeFlags::None), 15);
}

// The maximum is position plus size: 2 + 4 = 6 and 3 + 5 = 8. The cells run from 2 to 5 and from 3
// to 7, so loops compare with less than.
TEST(RectIntEdges, MaxIsOnePastTheLastCell) {
    const engine::RectInt rect{2, 3, 4, 5};
    EXPECT_EQ(rect.xMin(), 2);
    EXPECT_EQ(rect.yMin(), 3);
    EXPECT_EQ(rect.xMax(), 6);
    EXPECT_EQ(rect.yMax(), 8);
    EXPECT_NE(rect, (engine::RectInt{2, 3, 4, 6}));
}

}  // namespace
