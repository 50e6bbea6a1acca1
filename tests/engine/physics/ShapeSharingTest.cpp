#include "PhysicsFixture.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshPrimitives.h"
#include "engine/math/Bounds.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

using ShapeSharingTest = PhysicsTest;

void ExpectSize(const Collider& c, const glm::vec3& size) {
    const glm::vec3 got = c.bounds().size();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], size[i], 0.05f) << c.gameObject()->name() << " axis " << i;
}

// Colliders whose shapes come out equal share one; each must still keep
// its own size when another changes, is scaled or goes.
TEST_F(ShapeSharingTest, EqualShapesAreSharedWithoutTyingTheCollidersTogether) {
    auto* a = Box("A", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f))->GetComponent<engine::BoxCollider>();
    auto* b = Box("B", {5.0f, 0.0f, 0.0f}, glm::vec3(1.0f))->GetComponent<engine::BoxCollider>();
    GameObject* scaled = Box("Scaled", {10.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    scaled->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    eng.Step(kStepFrame);
    ExpectSize(*a, glm::vec3(1.0f));
    ExpectSize(*scaled->GetComponent<engine::BoxCollider>(), {2.0f, 1.0f, 1.0f});

    b->SetSize({3.0f, 1.0f, 1.0f});
    eng.Step(kStepFrame);
    ExpectSize(*a, glm::vec3(1.0f));
    ExpectSize(*b, {3.0f, 1.0f, 1.0f});

    engine::DestroyImmediate(a->gameObject());
    auto* c = Box("C", {-5.0f, 0.0f, 0.0f}, glm::vec3(1.0f))->GetComponent<engine::BoxCollider>();
    eng.Step(kStepFrame);
    ExpectSize(*c, glm::vec3(1.0f));

    // Mesh colliders share a triangle tree per mesh and scale, and a changed
    // mesh reaches only the colliders that set it again.
    auto mesh = engine::MeshPrimitives::Cube();
    auto* m1 = GameObject::Create("M1")->AddComponent<engine::MeshCollider>();
    auto* m2 = GameObject::Create("M2")->AddComponent<engine::MeshCollider>();
    m1->SetSharedMesh(mesh);
    m2->SetSharedMesh(mesh);
    m2->transform()->SetLocalScale(glm::vec3(2.0f));
    eng.Step(kStepFrame);
    ExpectSize(*m1, glm::vec3(1.0f));
    ExpectSize(*m2, glm::vec3(2.0f));

    std::vector<glm::vec3> stretched = mesh->vertices();
    for (glm::vec3& v : stretched) v.y *= 3.0f;
    mesh->SetVertices(std::move(stretched));
    auto* m3 = GameObject::Create("M3")->AddComponent<engine::MeshCollider>();
    m3->SetSharedMesh(mesh);
    eng.Step(kStepFrame);
    ExpectSize(*m1, glm::vec3(1.0f));
    ExpectSize(*m3, {1.0f, 3.0f, 1.0f});
    m1->SetSharedMesh(mesh);
    eng.Step(kStepFrame);
    ExpectSize(*m1, {1.0f, 3.0f, 1.0f});
    ExpectSize(*m2, glm::vec3(2.0f));
}

}  // namespace
}  // namespace physics_test
