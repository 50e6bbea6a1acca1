/*
 * Checks that a MeshCollider puts off building its triangle tree until something comes near it,
 * and that this does not change collision results. A curved half pipe is placed and turned in the
 * world with a flat landing at its mouth. One test walks two controllers along the same route, the
 * first meeting the unbuilt tree and the second the built one; the other triggers the build
 * through a raycast and an overlap check.
 */
#include "PhysicsFixture.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::MeshCollider;
using engine::Physics;

// The lower half of a tube along +z, 3 across and 12 long: a floor that
// curves up into walls, like a slide's.
std::shared_ptr<engine::Mesh> HalfPipe() {
    constexpr int kSides = 12;
    constexpr int kRings = 13;
    std::vector<glm::vec3> vertices;
    for (int ring = 0; ring < kRings; ++ring)
        for (int side = 0; side <= kSides; ++side) {
            // Runs from 0 to pi across the tube: side 0 is the left rim at y 1.5, side 6 the
            // bottom at y 0, side 12 the right rim.
            const float angle = glm::pi<float>() * static_cast<float>(side) / kSides;
            vertices.push_back({-1.5f * std::cos(angle), 1.5f - 1.5f * std::sin(angle), static_cast<float>(ring)});
        }
    std::vector<int> triangles;
    for (int ring = 0; ring + 1 < kRings; ++ring)
        for (int side = 0; side < kSides; ++side) {
            // Rings hold 13 vertices, one more than their sides. Ring 1, side 2 gives a 15 and b
            // 28, hence triangles 15, 28, 16 and 16, 28, 29.
            const int a = ring * (kSides + 1) + side;
            const int b = a + kSides + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = engine::Mesh::Create("HalfPipe");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

class LazyMeshTreeTest : public PhysicsTest {
protected:
    LazyMeshTreeTest() {
        pipe = GameObject::Create("Pipe")->AddComponent<MeshCollider>();
        pipe->SetSharedMesh(HalfPipe());
        pipe->transform()->SetPosition({4.0f, 0.0f, 2.0f});
        pipe->transform()->SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        Box("Landing", {4.3f, -0.5f, -0.75f}, {3.0f, 1.0f, 6.5f});
    }

    // Where a controller goes, step by step, walking from outside the pipe
    // into it and across against its curved wall.
    std::vector<glm::vec3> Walk(const std::string& name) {
        engine::CharacterController* player = Player({4.3f, 0.0f, -3.0f}, name);
        std::vector<glm::vec3> path;
        for (int i = 0; i < 80; ++i) {
            // Fifty moves go straight ahead, from z -3 to about 3 and into the mouth; the last
            // thirty add a sideways push against the wall.
            player->Move({i < 50 ? 0.0f : 0.06f, -0.05f, 0.12f});
            path.push_back(player->transform()->position());
        }
        // Takes this controller out of the way, so that the next one walks the same route
        // unblocked.
        player->gameObject()->SetActive(false);
        return path;
    }

    MeshCollider* pipe;
};

TEST_F(LazyMeshTreeTest, AControllerWalkingIntoAnUnbuiltTreeCollidesAsWithABuiltOne) {
    for (int i = 0; i < 3; ++i) eng.Step(kStepFrame);
    EXPECT_FALSE(pipe->triangleTreeBuilt()) << "nothing came near it yet";
    // Bounds must be right while the tree is still unbuilt.
    const engine::Bounds box = pipe->bounds();
    EXPECT_NEAR(box.min().y, 0.0f, 1e-5f);
    EXPECT_NEAR(box.max().y, 1.5f, 1e-5f);

    const std::vector<glm::vec3> first = Walk("First");
    ASSERT_TRUE(pipe->triangleTreeBuilt());
    EXPECT_GT(first.back().z, 5.0f) << "walked in";
    EXPECT_GT(first.back().y, 0.05f) << "rode up the curved wall";
    const std::vector<glm::vec3> second = Walk("Second");
    // Positions are compared exactly, so even a rounding difference between the two walks fails.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
}

TEST_F(LazyMeshTreeTest, QueriesBuildTheTreeAndHitIt) {
    Physics::SyncTransforms();
    ASSERT_FALSE(pipe->triangleTreeBuilt());
    EXPECT_FALSE(Physics::Raycast({20.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f)) << "away from it";
    EXPECT_FALSE(pipe->triangleTreeBuilt());

    engine::RaycastHit hit;
    // At z 4 the turned pipe's axis is near x 4.73, so this ray lands beside the lowest line, at a
    // height of about 0.17.
    ASSERT_TRUE(Physics::Raycast({4.0f, 5.0f, 4.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, engine::LayerMask::Everything, hit));
    EXPECT_TRUE(pipe->triangleTreeBuilt());
    EXPECT_EQ(hit.collider, pipe);
    EXPECT_LT(hit.point.y, 0.2f);

    // The first pipe's tree is built by now, so a fresh collider is needed to try the overlap
    // check.
    auto* other = GameObject::Create("Other")->AddComponent<MeshCollider>();
    other->SetSharedMesh(HalfPipe());
    other->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::CheckSphere({-10.0f, 0.0f, 6.0f}, 0.1f)) << "a contact test builds it too";
    EXPECT_TRUE(other->triangleTreeBuilt());
}

}  // namespace
}  // namespace physics_test
