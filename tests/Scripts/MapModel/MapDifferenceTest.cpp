/*
 * Checks the text FirstDifference gives for known changes. Each table entry alters one thing in a
 * freshly filled map, which is then compared with an unaltered one; a second test nests partition
 * nodes to show that links are followed down to their fields.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FilledMap.h"
#include "MapDifference.h"

namespace {

// The round-trip tests trust this comparison to see a change anywhere.
struct Change {
    std::function<void(PoolMapData&)> make;
    const char* difference;
};

// The knot entry puts 0 where -0 was, values that == calls equal, so it depends on the comparison
// by bits.
const Change kChanges[] = {
    {[](PoolMapData& m) { m.seed += 1; }, "seed is -123456788 here, -123456789 there"},
    {[](PoolMapData& m) { m.slideMap[7] = 5; }, "slideMap[7] is 5 here, 0 there"},
    {[](PoolMapData& m) { m.slides[1].points[0].z = 2.5f; }, "slides[1].points[0].z is 2.5 here, 12.1 there"},
    {[](PoolMapData& m) { m.slides[0].knots.back().y = 0.0f; }, "slides[0].knots[24].y is 0 here, -0 there"},
    {[](PoolMapData& m) { m.ladders[0].direction.y = 1; }, "ladders[0].direction.y is 1 here, -1 there"},
    {[](PoolMapData& m) { m.museumObjects[1].type = MuseumObjectType::Painting; },
     "museumObjects[1].type is 2 here, 1 there"},
    {[](PoolMapData& m) { m.sculptures[0].roomRect.height = 9; }, "sculptures[0].roomRect.height is 9 here, 5 there"},
    {[](PoolMapData& m) { m.islands.pop_back(); }, "islands has 1 entries here, 2 there"},
    {[](PoolMapData& m) { m.bspNodeList[2]->left = std::make_shared<BSPNode>(); },
     "bspNodeList[2].left is absent on one side only"},
};

TEST(MapDifference, FindsAChangeAtAnyDepth) {
    const auto original = MakeFilledMap(20, 20);
    // Two separate builds must match, or an entry could report a difference it did not make.
    EXPECT_EQ(FirstDifference(*original, *MakeFilledMap(20, 20)), "");
    for (const Change& change : kChanges) {
        auto changed = MakeFilledMap(20, 20);
        change.make(*changed);
        EXPECT_EQ(FirstDifference(*changed, *original), change.difference);
    }
}

TEST(MapDifference, ComparesPartitionChildrenInFull) {
    auto here = MakeFilledMap(20, 20);
    auto there = MakeFilledMap(20, 20);
    for (auto* map : {&here, &there}) {
        // Each map needs nodes of its own; shared ones would take the change below on both sides
        // and compare equal.
        auto inner = std::make_shared<BSPNode>();
        inner->left = std::make_shared<BSPNode>();
        (*map)->bspNodeList.push_back(inner);
    }
    here->bspNodeList.back()->left->roomType = RoomType::Tunnel;
    EXPECT_EQ(FirstDifference(*here, *there), "bspNodeList[3].left.roomType is 5 here, 0 there");
}

}  // namespace
