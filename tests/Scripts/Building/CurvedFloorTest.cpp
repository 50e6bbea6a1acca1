/*
 * Checks the two components that generate curves: one fills a spline container with a gentle bend,
 * the other makes its own spline and sweeps a floor mesh along it. The tests trigger generation
 * through a command text or a direct call, then read knots from the container and vertices from
 * the mesh filter on the same object. Both generators must replace their earlier result when run
 * again. The mesh is a strip of left and right vertex pairs, and the index checks depend on that
 * order.
 */
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/PeripheryTest.h"
#include "Scripts/Building/AutoCurvedFloorBuilder.h"
#include "Scripts/Building/AutoSplineCreator.h"
#include "engine/core/Engine.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineContainer.h"

class CurvedFloorTest : public ::testing::Test {
protected:
    static std::vector<glm::vec3> KnotPositions(const engine::SplineContainer& container) {
        // Returns copies, so a list taken earlier stays unchanged when the spline is generated
        // again.
        std::vector<glm::vec3> positions;
        for (const engine::BezierKnot& knot : container.spline().knots()) positions.push_back(knot.position);
        return positions;
    }

    engine::Engine eng;
    LogCapture capturedLog;
};

TEST_F(CurvedFloorTest, SplineCreatorMakesAQuarterSineBendEitherWay) {
    auto* creator = engine::GameObject::Create("Spline")->AddComponent<AutoSplineCreator>();
    auto* container = creator->GetComponent<engine::SplineContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(creator->RunCommand("Create Gentle Curve Spline"));
    // x is 10 * sin(i * 22.5 degrees) and z is 10 * i: knot 1 has x = 10 * 0.3827 = 3.827, and
    // knot 4 reaches the full 10.
    const glm::vec3 expected[] = {{0, 0, 0}, {3.827f, 0, 10}, {7.071f, 0, 20}, {9.239f, 0, 30}, {10, 0, 40}};
    std::vector<glm::vec3> knots = KnotPositions(*container);
    ASSERT_EQ(knots.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_VEC3_NEAR(knots[i], expected[i], 1e-3f);
    EXPECT_FALSE(container->spline().closed());
    EXPECT_EQ(container->spline().GetTangentMode(2), engine::TangentMode::AutoSmooth);

    creator->curveRight = false;
    creator->CreateSpline();
    knots = KnotPositions(*container);
    ASSERT_EQ(knots.size(), 5u);  // replaced, not appended
    // The left bend is the right bend mirrored in x, with the same z steps.
    for (int i = 0; i < 5; ++i) EXPECT_VEC3_NEAR(knots[i], expected[i] * glm::vec3(-1, 1, 1), 1e-3f);
}

TEST_F(CurvedFloorTest, FloorStripFollowsTheBend) {
    engine::GameObject* object = engine::GameObject::Create("Floor");
    auto* floor = object->AddComponent<AutoCurvedFloorBuilder>();
    ASSERT_TRUE(floor->RunCommand("Generate Curved Floor"));
    const auto knots = KnotPositions(*object->GetComponent<engine::SplineContainer>());
    ASSERT_EQ(knots.size(), 8u);
    EXPECT_VEC3_NEAR(knots.back(), glm::vec3(8, 0, 48), 1e-4f);

    const std::shared_ptr<engine::Mesh> mesh = object->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "AutoCurvedFloor");
    // 130 vertices are 65 pairs, which bound 64 segments; two triangles per segment make 64 * 6 =
    // 384 indices.
    EXPECT_EQ(mesh->vertexCount(), 130);
    EXPECT_EQ(mesh->triangles().size(), 384u);
    // Vertices 0 and 1 are the first left and right, 2 and 3 the next pair. This winding is what
    // turns the faces upward.
    EXPECT_EQ(std::vector<int>(mesh->triangles().begin(), mesh->triangles().begin() + 6),
              (std::vector<int>{0, 2, 1, 1, 2, 3}));
    // The first pair straddles the origin, floorWidth apart, across the
    // spline's first heading (toward the second knot).
    const glm::vec3 left = mesh->vertices()[0], right = mesh->vertices()[1];
    EXPECT_VEC3_NEAR((left + right) * 0.5f, glm::vec3(0, 0, 0), 1e-4f);
    EXPECT_NEAR(glm::distance(left, right), 4.0f, 1e-4f);
    // The first knot is at the origin, so the second knot's position serves as the heading. The
    // product is not normalised, and the tolerance allows for the curve's tangent differing from
    // the straight line between the knots.
    EXPECT_NEAR(glm::dot(right - left, knots[1]), 0.0f, 0.5f);
    EXPECT_GT(right.x, 1.5f);
    EXPECT_EQ(mesh->uv()[0], glm::vec2(0, 0));
    // u runs across the strip in world units, so it ends at the width of 4 and not at 1.
    EXPECT_EQ(mesh->uv()[1], glm::vec2(4, 0));
    // The strip faces up.
    EXPECT_GT(mesh->normals()[0].y, 0.9f);

    // Run again: still one spline of 8 knots and a fresh mesh.
    floor->Generate();
    EXPECT_EQ(object->GetComponent<engine::SplineContainer>()->spline().Count(), 8);
    // The old mesh is still held by the local pointer, so its address cannot be reused and unequal
    // pointers do mean a new mesh.
    EXPECT_NE(object->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
}

TEST_F(CurvedFloorTest, StraightFloorIsARectangleWithWorldUnitTexture) {
    engine::GameObject* object = engine::GameObject::Create("Floor");
    auto* floor = object->AddComponent<AutoCurvedFloorBuilder>();
    floor->curveAmount = 0.0f;
    // Samples counts segments: 4 of them need 5 pairs, hence 10 vertices.
    floor->samples = 4;
    floor->floorMaterial = engine::Material::Create("Standard", "FloorMat");
    floor->Generate();
    const auto mesh = object->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh->vertexCount(), 10);
    // Vertex 9 is the right side of the last pair, half the width of 4 from the centre line, at
    // the full length of 48.
    EXPECT_VEC3_NEAR(mesh->vertices()[9], glm::vec3(2, 0, 48), 1e-3f);
    EXPECT_NEAR(mesh->uv()[9].y, 48.0f, 1e-3f);
    EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->sharedMaterial(), floor->floorMaterial);
}
