/*
 * Checks that float rings placed by a map build find the water they lie on. The map lists pools
 * and rings separately, so the link is made by cell: a ring inside a pool's cell range takes that
 * pool's surface, and a ring outside them is switched off. The tests find each built ring by its
 * position, run frames, and compare its height with the surface.
 */
#include <vector>

#include "Scripts/Building/FloatingObject.h"
#include "Support/WorldFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Both corner cells belong to the pool, so {1, 1} to {2, 2} covers four cells.
WaterAreaData Pool(glm::ivec2 lo, glm::ivec2 hi, int level, float height) {
    WaterAreaData area;
    area.minCell = lo;
    area.maxCell = hi;
    area.waterLevel = level;
    area.waterHeight = height;
    return area;
}

FloatRingData Ring(glm::ivec2 cell) {
    FloatRingData ring;
    ring.cell = cell;
    return ring;
}

class FloatOnWaterTest : public WorldTest {
protected:
    // The built float ring whose cell is the given one.
    FloatingObject* RingAt(glm::ivec2 cell) const {
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            engine::Transform* child = root->transform()->GetChild(i);
            const glm::vec3 p = child->position();
            auto* floating = child->gameObject()->GetComponent<FloatingObject>();
            // Positions are turned back into cells by dividing by the cell size of 4. Children
            // without the floating component are passed over, and the first match is returned.
            if (floating && glm::ivec2(glm::floor(glm::vec2(p.x, p.z) / 4.0f)) == cell) return floating;
        }
        return nullptr;
    }
};

// Two pools at different heights and a ring on dry floor. A pool's surface
// lies at (waterLevel - 1) cells plus its water height, less a 0.01 gap.
TEST_F(FloatOnWaterTest, RingsTakeTheirOwnPoolsSurfaceAndStayStillOnDryFloor) {
    auto map = FloorMap(7, 6);
    // The surfaces are (1 - 1) * 4 + 0.6 - 0.01 = 0.59 and (0 - 1) * 4 + 0.4 - 0.01 = -3.61.
    // Different levels and heights show that a ring does not simply take the first pool.
    map->waterAreas = {Pool({1, 1}, {2, 2}, 1, 0.6f), Pool({4, 1}, {5, 2}, 0, 0.4f)};
    map->floatRings = {Ring({2, 1}), Ring({4, 2}), Ring({1, 4})};
    builder->BuildMapFromData(map);
    eng.Step(kFrame);

    struct Case {
        glm::ivec2 cell;
        float surface;
    };
    for (const Case& c : std::vector<Case>{{{2, 1}, 0.59f}, {{4, 2}, -3.61f}}) {
        SCOPED_TRACE(c.cell.x);
        FloatingObject* ring = RingAt(c.cell);
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->enabled());
        EXPECT_NEAR(ring->waterLevel, c.surface, 1e-4f);
        eng.RunFrames(30, kFrame);
        // The ring bobs, so its height is held to a band as wide as its own amplitude, not to one
        // value.
        EXPECT_NEAR(ring->transform()->position().y, c.surface + ring->heightOffset, ring->amplitude + 1e-4f);
    }

    FloatingObject* dry = RingAt({1, 4});
    ASSERT_NE(dry, nullptr);
    EXPECT_FALSE(dry->enabled());
    const glm::vec3 placed = dry->transform()->position();
    eng.RunFrames(30, kFrame);
    // Exact equality is right here, as a disabled component must not write the position at all.
    EXPECT_EQ(dry->transform()->position(), placed);
}

}  // namespace
