/*
 * Checks the edge behaviour of Vector3's normalizing, stepping and damping: the near-zero cutoff,
 * landing on a target, and smoothing that neither overshoots nor exceeds its speed limit.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace {

TEST(Vector3Normalize, TinyVectorsBecomeZero) {
    EXPECT_EQ(Vector3::Normalize(glm::vec3(0.000005f, 0, 0)), glm::vec3(0));
    EXPECT_EQ(Vector3::Normalize(glm::vec3(0)), glm::vec3(0));
    const glm::vec3 unit = Vector3::Normalize(glm::vec3(0, 0.00002f, 0));
    EXPECT_NEAR(unit.y, 1.0f, 1e-6f);
}

TEST(Vector3MoveTowards, StopsAtTheTarget) {
    // The target is 5 away, so a step of 10 must land on it exactly; a step of 1 covers a fifth,
    // giving (0.6, 0.8, 0).
    EXPECT_EQ(Vector3::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 10), glm::vec3(3, 4, 0));
    const glm::vec3 step = Vector3::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1);
    EXPECT_NEAR(step.x, 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 0.8f, 1e-6f);
}

TEST(Vector3SmoothDamp, ConvergesWithoutPassingTheTarget) {
    const glm::vec3 target(4, -2, 9);
    glm::vec3 value(0), velocity(0);
    // Fixed at the start, this direction makes the dot product below negative until the target is
    // passed.
    const glm::vec3 toTarget = target - value;
    for (int frame = 0; frame < 600; ++frame) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.25f, 1.0f / 60.0f);
        ASSERT_LE(glm::dot(value - target, toTarget), 0.0f) << "passed at frame " << frame;
    }
    EXPECT_LT(Vector3::Distance(value, target), 1e-3f);
}

TEST(Vector3SmoothDamp, MaxSpeedLimitsTheSteadySpeed) {
    glm::vec3 value(0), velocity(0);
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // The target is 500 away and ten seconds at speed 2 cover about 20, so the limit governs
        // throughout.
        const glm::vec3 next = Vector3::SmoothDamp(value, glm::vec3(300, 400, 0), velocity, 1.0f, dt, 2.0f);
        ASSERT_LE(Vector3::Distance(next, value) / dt, 2.0f * 1.01f);
        value = next;
    }
    EXPECT_NEAR(Vector3::Magnitude(velocity), 2.0f, 0.02f);
}

}  // namespace
