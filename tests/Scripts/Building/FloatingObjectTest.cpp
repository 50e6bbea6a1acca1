/*
 * Checks the motion of a floating object against the same sine formulas, worked out in the test
 * from the engine's clock. Each test creates the object, changes its settings before the first
 * step, then advances the engine by fixed steps and compares. The random part of the phase is
 * either predicted by seeding the generator or removed by a zero range. Seeding must come before
 * the first step, because that is when the object draws its number.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Scripts/Building/FloatingObject.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

class FloatingObjectTest : public ::testing::Test {
protected:
    FloatingObject* MakeFloater(const glm::vec3& position, const glm::quat& rotation) {
        engine::GameObject* go = engine::GameObject::Create("Ring");
        go->transform()->SetPositionAndRotation(position, rotation);
        auto* floater = go->AddComponent<FloatingObject>();
        // The settings can still be changed after this returns, since the object does not start
        // until the engine steps.
        floater->waterLevel = 2.0f;
        return floater;
    }

    engine::Engine eng;
    LogCapture capturedLog;
};

TEST_F(FloatingObjectTest, BobsWithinItsBandAroundTheWaterLevelAndKeepsXZ) {
    engine::Random::InitState(31);
    // Draws the number the floater will draw, with the same range; seeding again with 31 then
    // rewinds the sequence so that the floater receives it.
    const float personalPhase = engine::Random::Range(-0.5f, 0.5f);
    engine::Random::InitState(31);
    // The height of 9 is far from the water on purpose of the check: the expected height below
    // does not contain it, while x and z must stay as given.
    FloatingObject* floater = MakeFloater({4.0f, 9.0f, -1.0f}, engine::Quaternion::Identity());

    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 400; ++frame) {  // 8 s: more than a whole period
        eng.Step(0.02f);
        const glm::vec3 p = floater->transform()->position();
        const float angle = static_cast<float>(engine::Time::time()) * 1.2f + personalPhase;
        // The middle of the band is the water level of 2 plus an offset of 0.05, and 0.15 is the
        // amplitude. At 1.2 radians a second, 8 s cover 9.6 radians, more than the 6.28 of one
        // period.
        ASSERT_NEAR(p.y, 2.05f + 0.15f * std::sin(angle), 1e-4f) << "frame " << frame;
        ASSERT_EQ(p.x, 4.0f);
        ASSERT_EQ(p.z, -1.0f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_GE(lowest, 2.05f - 0.15f - 1e-5f);
    EXPECT_LE(highest, 2.05f + 0.15f + 1e-5f);
    // The band runs from 1.90 to 2.20. Steps of 0.024 radians may miss the exact peaks, so these
    // limits stand 0.01 inside it.
    EXPECT_LT(lowest, 1.91f);   // the whole band is used
    EXPECT_GT(highest, 2.19f);
}

TEST_F(FloatingObjectTest, RocksAboutItsOwnAxesOnTopOfItsStartingRotation) {
    const glm::quat start = engine::Quaternion::Euler(0.0f, 70.0f, 0.0f);
    FloatingObject* floater = MakeFloater({0.0f, 0.0f, 0.0f}, start);
    floater->personalPhaseRange = 0.0f;
    float largest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        eng.Step(0.02f);
        const float angle = static_cast<float>(engine::Time::time()) * 1.2f;
        // With the tilt on the right of the product it turns about the object's own axes, after
        // the 70 degree yaw. The reverse order would tilt about the world axes.
        const glm::quat expected =
            start * engine::Quaternion::Euler(std::sin(angle) * 2.0f, 0.0f, std::cos(angle) * 2.0f);
        const glm::quat now = floater->transform()->rotation();
        // The absolute value accepts q and -q, which are the same rotation.
        ASSERT_GT(std::abs(glm::dot(now, expected)), 1.0f - 1e-6f) << "frame " << frame;
        largest = std::max(largest, engine::Quaternion::Angle(start, now));
    }
    EXPECT_NEAR(largest, 2.0f, 0.05f);  // sin and cos share the amplitude: the tilt is always about 2 degrees
}

TEST_F(FloatingObjectTest, WithoutRotationTheRotationNeverChanges) {
    const glm::quat start = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    FloatingObject* floater = MakeFloater({0.0f, 0.0f, 0.0f}, start);
    floater->affectRotation = false;
    for (int frame = 0; frame < 60; ++frame) {
        eng.Step(0.05f);
        ASSERT_EQ(floater->transform()->rotation(), start);
    }
}

TEST_F(FloatingObjectTest, EachObjectDrawsItsPhaseOnceWhenItStarts) {
    FloatingObject* a = MakeFloater({0.0f, 0.0f, 0.0f}, engine::Quaternion::Identity());
    FloatingObject* b = MakeFloater({1.0f, 0.0f, 0.0f}, engine::Quaternion::Identity());
    // A zero range takes the random part out of the phase, but the draw still happens, and the
    // count below depends on that.
    a->personalPhaseRange = 0.0f;
    b->personalPhaseRange = 0.0f;
    b->phase = engine::Mathf::PI;  // half a wave behind
    engine::Random::InitState(3);
    // Skips two values, one per floater, and keeps the third. After the rewind and five frames,
    // the next value equals it if the two objects drew once each; a draw per frame would have
    // moved further on.
    engine::Random::Value();
    engine::Random::Value();
    const float third = engine::Random::Value();
    engine::Random::InitState(3);
    eng.RunFrames(5, 0.05f);
    EXPECT_EQ(engine::Random::Value(), third);  // one draw each, at start only
    const float ya = a->transform()->position().y - 2.05f;
    const float yb = b->transform()->position().y - 2.05f;
    // Half a wave apart, sin(x + pi) = -sin(x), so the two offsets mirror each other.
    EXPECT_NEAR(ya, -yb, 1e-5f);
    // Rules out a pass with both at rest: after 0.25 s the angle is 0.3 and the offset about
    // 0.044.
    EXPECT_GT(std::abs(ya), 0.01f);
}
