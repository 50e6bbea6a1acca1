/*
 * Checks that a SplineContainer gives world-space results for a spline held in its object's local
 * space, and that each container has a spline of its own. The tests place an object, fill or
 * replace the spline, and compare evaluated points or lengths.
 */
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/SplineContainer.h"
#include "SplineTestSupport.h"

using engine::BezierKnot;
using engine::GameObject;
using engine::SplineContainer;
using engine::TangentMode;

namespace {

class SplineContainerTest : public ::testing::Test {
protected:
    engine::Engine eng;
    LogCapture capturedLog;
};

TEST_F(SplineContainerTest, EvaluatesThroughItsObjectsPlacement) {
    GameObject* holder = GameObject::Create("Path");
    holder->transform()->SetPosition({10, 0, -5});
    holder->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    holder->transform()->SetLocalScale({2, 2, 2});
    auto* container = holder->AddComponent<SplineContainer>();
    container->spline().Add(BezierKnot({0, 0, 0}), TangentMode::Linear);
    container->spline().Add(BezierKnot({0, 0, 4}), TangentMode::Linear);

    // Local +z runs along world +x once the object has turned a quarter.
    ExpectNear(container->EvaluatePosition(0.0f), glm::vec3(10, 0, -5), 1e-4f);
    // Halfway is (0, 0, 2) locally; the scale makes it 4 units, the turn lays them along +x, and
    // the position adds (10, 0, -5).
    ExpectNear(container->EvaluatePosition(0.5f), glm::vec3(14, 0, -5), 1e-4f);
    ExpectNear(container->EvaluatePosition(1.0f), glm::vec3(18, 0, -5), 1e-4f);
    // The tangent comes back with length 1 in spite of the scale of 2.
    ExpectNear(container->EvaluateTangent(0.5f), glm::vec3(1, 0, 0), 1e-5f);
    ExpectNear(container->EvaluateUpVector(0.5f), glm::vec3(0, 1, 0), 1e-5f);
}

TEST_F(SplineContainerTest, ANewSplineReplacesTheOld) {
    auto* container = GameObject::Create("Path")->AddComponent<SplineContainer>();
    container->spline().Add(BezierKnot({0, 0, 0}));
    container->SetSpline(Helix().MakeSpline(TangentMode::AutoSmooth));
    // The helix alone has 137 knots, so the knot added before is gone; the last one has index 136.
    EXPECT_EQ(container->spline().Count(), 137);
    ExpectNear(container->EvaluatePosition(1.0f), Helix().Point(136), 1e-4f);
}

TEST_F(SplineContainerTest, InstantiatedCopyOwnsItsSpline) {
    GameObject* original = GameObject::Create("Path");
    auto* container = original->AddComponent<SplineContainer>();
    container->spline().Add(BezierKnot({0, 0, 0}));
    container->spline().Add(BezierKnot({0, 0, 2}));
    auto* copy = engine::Instantiate(original)->GetComponent<SplineContainer>();
    // Moves the end knot in the copy only. With a shared spline both lengths below would be 6.
    copy->spline().SetKnot(1, BezierKnot({0, 0, 6}));
    EXPECT_NEAR(copy->spline().GetLength(), 6.0f, 1e-4f);
    EXPECT_NEAR(container->spline().GetLength(), 2.0f, 1e-4f);
}

}  // namespace
