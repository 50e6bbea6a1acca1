/*
 * Checks how a MeshCollider follows its mesh, its transform and a walking controller, using a flat
 * square of two triangles. Editing the mesh alone leaves the collider as it was; passing the mesh
 * to SetSharedMesh again takes up the change. A downward ray measures the surface height, which
 * reveals the geometry in use.
 */
#include "PhysicsFixture.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::MeshCollider;
using engine::Physics;

// A 10 x 10 square at the given height, as two triangles.
std::vector<glm::vec3> Square(float height) {
    return {{-5.0f, height, -5.0f}, {5.0f, height, -5.0f}, {5.0f, height, 5.0f}, {-5.0f, height, 5.0f}};
}

class MeshColliderTest : public PhysicsTest {
protected:
    MeshColliderTest() {
        mesh = engine::Mesh::Create("Floor");
        mesh->SetVertices(Square(0.0f));
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        collider = GameObject::Create("Floor")->AddComponent<MeshCollider>();
        collider->SetSharedMesh(mesh);
    }

    // The height where a ray straight down meets the mesh, or NAN.
    float GroundHeight() const {
        engine::RaycastHit hit;
        return Physics::Raycast({1.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, engine::LayerMask::Everything, hit)
                   ? hit.point.y
                   : NAN;
    }

    std::shared_ptr<engine::Mesh> mesh;
    MeshCollider* collider;
};

TEST_F(MeshColliderTest, ChangesToTheMeshReachTheColliderWhenTheMeshIsSetAgain) {
    EXPECT_NEAR(GroundHeight(), 0.0f, 1e-4f);

    mesh->SetVertices(Square(1.0f));
    EXPECT_NEAR(GroundHeight(), 0.0f, 1e-4f) << "the collider keeps the triangles it was built from";

    collider->SetSharedMesh(nullptr);
    EXPECT_TRUE(std::isnan(GroundHeight()));
    collider->SetSharedMesh(mesh);
    EXPECT_NEAR(GroundHeight(), 1.0f, 1e-4f);

    mesh->SetVertices(Square(2.0f));
    // The pointer is the one already set, so skipping the call for an unchanged pointer would
    // leave the height at 1.
    collider->SetSharedMesh(mesh);
    EXPECT_NEAR(GroundHeight(), 2.0f, 1e-4f) << "the same mesh set again after a change";
}

TEST_F(MeshColliderTest, BothFacesCollideAndTheObjectsScaleApplies) {
    engine::RaycastHit hit;
    // GroundHeight hits the upper face; this ray comes from below to cover the other.
    EXPECT_TRUE(Physics::Raycast({1.0f, -5.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, 100.0f, engine::LayerMask::Everything, hit));
    collider->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    collider->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});
    Physics::SyncTransforms();
    EXPECT_NEAR(GroundHeight(), 3.0f, 1e-4f);
    // The corner at 9 lies outside the unscaled half width of 5 but inside the scaled 10.
    EXPECT_TRUE(Physics::CheckSphere({9.0f, 3.0f, 9.0f}, 0.1f)) << "scaled to 20 x 20";
}

TEST_F(MeshColliderTest, AControllerStandsAndWalksOnIt) {
    auto* player = Player({0.0f, 1.0f, 0.0f});
    // The moves add up to 2.0 along x and allow a descent of 1.6, more than the 0.95 down to the
    // resting height.
    for (int i = 0; i < 40; ++i) player->Move({0.05f, -0.04f, 0.03f});
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(player->transform()->position().y, 0.05f, 2e-3f);
    EXPECT_NEAR(player->transform()->position().x, 2.0f, 1e-3f);
}

TEST_F(MeshColliderTest, AnEmptyMeshCollidesWithNothing) {
    // Clearing the mesh is not enough by itself; setting it again hands the empty geometry to the
    // collider.
    mesh->Clear();
    collider->SetSharedMesh(mesh);
    EXPECT_TRUE(std::isnan(GroundHeight()));
    EXPECT_EQ(collider->bounds().size(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace physics_test
