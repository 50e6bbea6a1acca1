/*
 * Generates a wall of windows along a spline and checks count, position, facing, gaps and
 * clearing. The fixture puts builder and spline on one object, and each generating test shapes the
 * spline first, then runs the builder and reads the result from the generated root below it.
 * Windows are looked up by name, column first and then row.
 */
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/PeripheryTest.h"
#include "Scripts/Building/CurvedWindowWallBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/spline/SplineContainer.h"

class WindowWallTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("Wall");
        builder = object->AddComponent<CurvedWindowWallBuilder>();
        container = object->AddComponent<engine::SplineContainer>();
        builder->splineContainer = container;
        builder->settings.windowPrefab = engine::GameObject::CreateTemplate("Window");
        // Without jitter and missing windows, positions and counts are exact and do not depend on
        // random draws.
        builder->settings.jitter = 0.0f;
        builder->settings.missingRate = 0.0f;
    }

    // A straight spline along +z of the given length.
    void StraightSpline(float length) {
        engine::Spline spline;
        spline.Add(engine::BezierKnot({0, 0, 0}));
        spline.Add(engine::BezierKnot({0, 0, length}));
        container->SetSpline(spline);
    }

    engine::Transform* Root() const { return builder->transform()->Find("Generated_CurvedWindowWall"); }

    engine::Engine eng;
    CurvedWindowWallBuilder* builder = nullptr;
    engine::SplineContainer* container = nullptr;
    LogCapture capturedLog;
};

TEST_F(WindowWallTest, WindowsStandInColumnsAndRowsFacingAcrossTheCurve) {
    StraightSpline(1.0f);
    builder->settings.rows = 3;
    ASSERT_TRUE(builder->RunCommand("Generate Window Wall"));
    engine::Transform* root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(builder->generatedRoot.get(), root->gameObject());
    // Shorter than twice the spacing: the minimum of 3 columns at u = 0, 0.5, 1.
    ASSERT_EQ(root->childCount(), 9);
    engine::Transform* window = root->Find("Window_1_2");
    ASSERT_NE(window, nullptr);
    // Column 1 of 3 lies at u = 0.5, so z = 0.5; row 2 lies at 0.8 + 2 * 1.1 = 3.0.
    EXPECT_VEC3_NEAR(window->position(), glm::vec3(0, 0.8f + 2 * 1.1f, 0.5f), 1e-4f);
    // Facing inside: against the side vector, which is +x for a spline heading +z.
    EXPECT_VEC3_NEAR(window->forward(), glm::vec3(-1, 0, 0), 1e-5f);

    builder->settings.faceInside = false;
    builder->settings.wallOffset = 0.5f;
    builder->Generate();
    // A frame passes before counting so that the removal of the earlier root has taken effect; one
    // child then means the wall was replaced, not added to.
    eng.RunFrames(1);
    ASSERT_EQ(builder->transform()->childCount(), 1);
    window = Root()->Find("Window_2_0");
    ASSERT_NE(window, nullptr);
    // The offset of 0.5 moves the window along the side vector, here +x, and row 0 stays at the
    // base height of 0.8.
    EXPECT_VEC3_NEAR(window->position(), glm::vec3(0.5f, 0.8f, 1), 1e-4f);
    EXPECT_VEC3_NEAR(window->forward(), glm::vec3(1, 0, 0), 1e-5f);
}

TEST_F(WindowWallTest, ColumnCountFollowsTheLengthAndMissingSlotsLeaveGaps) {
    StraightSpline(9.0f);
    builder->settings.rows = 16;
    builder->Generate();
    // 9 / 0.9 = 10 gaps, 11 columns.
    EXPECT_NE(Root()->Find("Window_10_15"), nullptr);
    EXPECT_EQ(Root()->Find("Window_11_0"), nullptr);
    EXPECT_EQ(Root()->childCount(), 11 * 16);

    builder->settings.missingRate = 1.1f;  // above any draw in [0, 1]
    // Zero spacing must still lead to a finite number of columns. Every slot is then dropped,
    // which leaves a root without children.
    builder->settings.spacingAlongSpline = 0.0f;
    builder->Generate();
    eng.RunFrames(1);
    EXPECT_EQ(Root()->childCount(), 0);
}

TEST_F(WindowWallTest, ClearFindsALostRootByName) {
    StraightSpline(1.0f);
    builder->Generate();
    // The object still exists, only the reference is gone, so clearing has to fall back on the
    // child's name.
    builder->generatedRoot = nullptr;
    ASSERT_TRUE(builder->RunCommand("Clear Window Wall"));
    eng.RunFrames(1);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(builder->transform()->childCount(), 0);
}

TEST_F(WindowWallTest, MissingSplineOrTemplateWarnsAndBuildsNothing) {
    builder->settings.windowPrefab = nullptr;
    builder->Generate();
    // One warning and no root: the check comes before anything is created.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Root(), nullptr);
}
