/*
 * Builds one small map holding a test cell per case, runs the real builder on it once, then
 * measures the built scene with rays and compares the readings with what HallGeometry computes
 * from the same map data. Cells are laid out in a first loop and checked in a second, so both
 * loops must use the same formula for a cell's column. The builder and HallGeometry share only the
 * map, which is why a change in either one's heights shows up here.
 */
#include "Scripts/Building/HallGeometry.h"
#include "Scripts/MapModel/RoomType.h"
#include "Support/WorldFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace {

struct CellCase {
    const char* name;
    int tile, level;
    bool water;
    int room;
};

// What the rules take for a cell's solid parts is what the builder builds
// there with the hall's own templates: the top of what stands in the cell,
// found by a ray from high above its middle, and the height of its ceiling.
class HallGeometryTest : public WorldTest {};

TEST_F(HallGeometryTest, SolidTopsAndCeilingsAreThoseOfTheBuiltHall) {
    const CellCase cases[] = {
        {"floor on level 0", 1, 0, false, 0},          {"floor on level 2", 1, 2, false, 0},
        {"pool floor on level 1", 4, 1, true, 1},      {"floor in a large pool", 1, 1, false, 3},
        {"wall on level 1", 2, 1, false, 0},           {"wall in the water", 2, 1, true, 0},
        {"pillar on level 1", 3, 1, false, 0},
    };
    // Seven cases give 15 columns: case k sits at x = 1 + 2k in row 1, so the cases use columns 1
    // to 13 with an untouched column on each side.
    auto map = MakeMap(2 * static_cast<int>(std::size(cases)) + 1, 3, 4);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const int x = 1 + 2 * static_cast<int>(k);
        SetCell(*map, x, 1, cases[k].tile, cases[k].level);
        map->roomTypeMap[x + map->width] = cases[k].room;
        if (!cases[k].water) continue;
        WaterAreaData water;
        water.minCell = water.maxCell = {x, 1};
        water.waterLevel = cases[k].level;
        water.waterHeight = 3.0f;
        map->waterAreas.push_back(water);
    }
    builder->BuildMapFromData(map);
    // The rays below need the physics scene to have the transforms the builder has just set.
    engine::Physics::SyncTransforms();
    const HallGeometry hall(*map);

    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const glm::ivec2 cell(1 + 2 * static_cast<int>(k), 1);
        // Cells are 4 units wide here, so cell (3, 1) has its middle at x = 14, z = 6. The ray
        // runs from y = 100 down to y = -100.
        const glm::vec3 middle((static_cast<float>(cell.x) + 0.5f) * 4.0f, 100.0f, (static_cast<float>(cell.y) + 0.5f) * 4.0f);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(middle, {0.0f, -1.0f, 0.0f}, 200.0f, engine::Physics::DefaultRaycastLayers,
                                             hit, engine::QueryTriggerInteraction::Ignore));
        EXPECT_NEAR(hit.point.y, hall.SolidTop(cell), 1e-3f);
        // For tiles 2 and 3 the ray meets the top of the wall or pillar, which says nothing about
        // the floor.
        if (cases[k].tile != 2 && cases[k].tile != 3) EXPECT_NEAR(hall.FloorTop(cell), hit.point.y, 1e-3f);

        bool ceilingFound = false;
        const glm::vec3 anchor(static_cast<float>(cell.x) * 4.0f, 0.0f, static_cast<float>(cell.y) * 4.0f);
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            const engine::Transform* child = root->transform()->GetChild(i);
            if (child->gameObject()->name() != "Ceiling(Clone)") continue;
            const glm::vec3 p = child->position();
            // Ceiling pieces are placed at the cell's corner, not its middle. Exact comparison
            // works because these are small whole multiples of 4.
            if (p.x != anchor.x || p.z != anchor.z) continue;
            ceilingFound = true;
            EXPECT_NEAR(p.y, hall.CeilingHeight(cell), 1e-3f);
        }
        EXPECT_TRUE(ceilingFound);
    }
}

}  // namespace
