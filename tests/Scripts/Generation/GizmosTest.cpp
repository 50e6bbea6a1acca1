/*
 * Checks the debug drawing of the generator by reading the list of recorded gizmo commands instead
 * of pixels. Gizmos::Collect() starts a fresh list and lets live, enabled components add to it;
 * the partition tree is drawn by a direct call after that, so its commands come on top of an empty
 * list. List and enabled flag are shared by the whole program. Grid cells are 4 units wide, which
 * explains most expected coordinates.
 */
#include "Support/PeripheryTest.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::GizmoCommand;
using engine::Gizmos;

std::vector<GizmoCommand> Commands(GizmoCommand::Shape shape) {
    std::vector<GizmoCommand> found;
    for (const GizmoCommand& c : Gizmos::Commands())
        if (c.shape == shape) found.push_back(c);
    return found;
}

}  // namespace

class GizmosTest : public PeripheryTest {
protected:
    // The flag is static and would otherwise stay on for the tests that follow.
    void TearDown() override { Gizmos::SetEnabled(false); }
};

TEST_F(GizmosTest, LevelMapIsDrawnOnlyOnceAMainMapExists) {
    Gizmos::Collect();
    EXPECT_TRUE(Gizmos::Commands().empty());

    gen->map = Blank(20, 20);
    const int levels[][3] = {{0, 0, 0}, {1, 0, 2}, {2, 0, 5}, {3, 0, 7}, {4, 0, 12}, {5, 0, -3}};
    for (const auto& [x, z, level] : levels) At(gen->map->levelMap, *gen->map, x, z) = level;
    Gizmos::Collect();
    const std::vector<GizmoCommand> cubes = Commands(GizmoCommand::Shape::SolidCube);
    ASSERT_EQ(cubes.size(), 400u);
    EXPECT_EQ(Gizmos::Commands().size(), 400u);
    // Red is level / 5 held between 0 and 1, and blue is the rest: level 2 gives 0.4 and 0.6,
    // levels 7 and 12 stay at full red, and -3 counts as 0.
    const glm::vec4 expected[] = {{0, 0, 1, 1}, {0.4f, 0, 0.6f, 1}, {1, 0, 0, 1},
                                  {1, 0, 0, 1}, {1, 0, 0, 1},       {0, 0, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cubes[i].color.x, expected[i].x, 1e-6f);
        EXPECT_NEAR(cubes[i].color.z, expected[i].z, 1e-6f);
        EXPECT_EQ(cubes[i].color.y, 0.0f);
        EXPECT_EQ(cubes[i].color.w, 1.0f);
    }
    // z outer, x inner; every box at height 0 whatever its level.
    EXPECT_EQ(cubes[1].a, glm::vec3(4, 0, 0));
    // With 20 cells to a row, index 20 is the first cell of the second row, and the last cell lies
    // at 19 * 4 = 76.
    EXPECT_EQ(cubes[20].a, glm::vec3(0, 0, 4));
    EXPECT_EQ(cubes.back().a, glm::vec3(76, 0, 76));
    EXPECT_EQ(cubes[0].b, glm::vec3(0.3f));

    // A disabled or destroyed generator draws nothing.
    gen->SetEnabled(false);
    Gizmos::Collect();
    EXPECT_TRUE(Gizmos::Commands().empty());
    // Enabled again first, so that the empty list below is due to the destruction alone.
    gen->SetEnabled(true);
    engine::DestroyImmediate(go);
    Gizmos::Collect();
    EXPECT_TRUE(Gizmos::Commands().empty());
}

TEST_F(GizmosTest, PartitionTreeIsStackedWireBoxesWithCutLines) {
    // A root cut across x, whose right child is cut across z.
    auto left = Leaf(0, 0, 10, 20);
    auto top = Leaf(10, 0, 10, 8);
    auto bottom = Leaf(10, 8, 10, 12);
    auto right = Inner(top, bottom);
    auto root = Inner(left, right);
    root->rect = engine::RectInt{0, 0, 20, 20};
    right->rect = engine::RectInt{10, 0, 10, 20};
    Gizmos::Collect();
    access->DebugDrawSplit(root, 0);

    const auto wires = Commands(GizmoCommand::Shape::WireCube);
    // One box for each node: two inner nodes and three leaves, parents first. Each depth adds 0.2
    // to the height and to the red part.
    ASSERT_EQ(wires.size(), 5u);
    EXPECT_EQ(wires[0].color, glm::vec4(0, 1, 0, 0.9f));
    EXPECT_EQ(wires[0].a, glm::vec3(40, 0, 40));
    EXPECT_EQ(wires[0].b, glm::vec3(80, 0.05f, 80));
    EXPECT_NEAR(wires[1].color.x, 0.2f, 1e-6f);
    EXPECT_NEAR(wires[1].a.y, 0.2f, 1e-6f);

    const auto lines = Commands(GizmoCommand::Shape::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].a, glm::vec3(40, 0, 0));
    EXPECT_EQ(lines[0].b, glm::vec3(40, 0, 80));
    EXPECT_EQ(lines[0].color, glm::vec4(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
    EXPECT_NEAR(lines[1].a.y, 0.2f, 1e-6f);
    // The inner cut lies at cell 8 in z, so at 8 * 4 = 32, and runs to the right edge at 20 * 4 =
    // 80.
    EXPECT_EQ(lines[1].a.z, 32.0f);
    EXPECT_EQ(lines[1].b.x, 80.0f);

    const auto leaves = Commands(GizmoCommand::Shape::SolidCube);
    ASSERT_EQ(leaves.size(), 3u);
    EXPECT_EQ(leaves[0].color, glm::vec4(0, 1, 1, 0.4f));
    // The left leaf is 10 x 20 cells, or 40 x 80 units, and its filled box is 0.9 of that in each
    // direction: 36 x 72, and 0.045 high from 0.05.
    EXPECT_VEC3_NEAR(leaves[0].b, glm::vec3(36, 0.045f, 72), 1e-5f);

    gen->showLeafRooms = false;
    Gizmos::Collect();
    access->DebugDrawSplit(root, 5);
    EXPECT_TRUE(Commands(GizmoCommand::Shape::SolidCube).empty());
    EXPECT_EQ(Gizmos::Commands()[0].color, glm::vec4(1, 0, 0, 0.9f));
}

TEST_F(GizmosTest, TheRenderSystemCollectsOnlyWhileEnabled) {
    engine::WindowSettings settings;
    settings.headless = true;
    ASSERT_NE(engine::RenderSystem::Init(settings), nullptr);
    gen->map = Blank(2, 2);
    Gizmos::SetEnabled(true);
    eng.RunFrames(1);
    EXPECT_EQ(Gizmos::Commands().size(), 4u);
    Gizmos::SetEnabled(false);
    // A new collection would give 9 cubes, so a count still at 4 shows that the old list was left
    // alone.
    gen->map = Blank(3, 3);
    eng.RunFrames(1);
    EXPECT_EQ(Gizmos::Commands().size(), 4u);
}
