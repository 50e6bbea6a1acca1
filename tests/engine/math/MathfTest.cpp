/*
 * Checks the scalar math helpers: rounding, angle wrapping, clamping and the damped approach to a
 * target. Most tests run a table of inputs and expected results. The SmoothDamp tests step through
 * frames instead, because the function keeps its state in the velocity that the caller passes in
 * and must hand back on the next call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

using engine::Mathf;

namespace {

struct RoundCase {
    double value;
    int expected;
};

// The game's angles are written with the single-precision pi, 3.1415927f:
// a double or a float one bit away would move every slide point and tube
// vertex made from it.
TEST(MathfPi, IsTheSinglePrecisionPi) {
    static_assert(std::is_same_v<decltype(Mathf::PI), const float>);
    // Compares the bits, because a tolerance would also accept the neighbouring float.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Mathf::PI), 0x40490fdbu);
    EXPECT_EQ(Mathf::PI, 3.1415927f);
}

TEST(MathfRound, HalvesGoToTheEvenNeighbour) {
    // A half goes to the even side, so 2.5 gives 2 and 3.5 gives 4. 0.49999997 is just below a
    // half: adding 0.5f in single precision would already round it up to 1. 1e9 is exact as a
    // float too, so both overloads must agree on it.
    const RoundCase cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},  {-0.5, 0},      {-1.5, -2},
        {-2.5, -2}, {1.4, 1},   {1.6, 2},   {-1.6, -2}, {0.49999997, 0}, {1e9, 1000000000},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << "double " << c.value;
        EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(c.value)), c.expected) << "float " << c.value;
        EXPECT_EQ(Mathf::Round(static_cast<float>(c.value)), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(MathfRound, OutOfRangeSaturatesInsteadOfWrapping) {
    EXPECT_EQ(Mathf::RoundToInt(1e20), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // plain literal.
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), -2147483647 - 1);
    EXPECT_EQ(Mathf::RoundToInt(std::nan("")), 0);
}

TEST(MathfAngles, DeltaAngleTakesTheShorterWayRound) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180, so a half turn is positive from either side: 0 to -180
    // gives 180. From 0 to 190 the shorter way is 190 - 360 = -170.
    const Case cases[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 190, -170},
        {0, 540, 180},  {720, 5, 5},   {-90, 90, 180}, {45, 45, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
    }
}

TEST(MathfAngles, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // Only one turn is added or taken away: 725 becomes 365, not 5, and the huge limits keep the
    // clamp from hiding that. -370 becomes -10, while 100 needs no wrap and is clamped to 60.
    const Case cases[] = {
        {-370, -90, 90, -10}, {370, -90, 90, 10}, {100, -30, 60, 60},
        {-100, -30, 60, -30}, {725, -1e30f, 1e30f, 365}, {20, -30, 60, 20},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    }
}

TEST(MathfAngles, RepeatWrapsIntoTheLength) {
    // A negative value wraps up into the range, and the length itself wraps to 0, so the result
    // stays below the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360, 360), 0);
}

TEST(MathfScalar, LerpClampsAndMoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 3), 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

// Runs SmoothDamp for a number of 60 Hz frames and checks that each step moves
// toward the target and never past it.
void ExpectMonotoneApproach(float start, float target, float velocity, float smoothTime) {
    // The velocity parameter is a local copy that SmoothDamp updates, so it carries over from
    // frame to frame without reaching the caller.
    float value = start;
    // Multiplying by this sign lets the same two checks serve a rising and a falling value.
    const float direction = target > start ? 1.0f : -1.0f;
    // 600 frames are ten seconds, five times the longest smooth time used below, enough to end
    // within 0.001 of the target.
    for (int frame = 0; frame < 600; ++frame) {
        const float next = Mathf::SmoothDamp(value, target, velocity, smoothTime, 1.0f / 60.0f);
        ASSERT_GE((next - value) * direction, 0.0f) << "moved away at frame " << frame;
        ASSERT_LE((next - target) * direction, 0.0f) << "passed the target at frame " << frame;
        value = next;
    }
    EXPECT_NEAR(value, target, 1e-3f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    ExpectMonotoneApproach(0, 10, 0, 0.3f);
    ExpectMonotoneApproach(10, -5, 0, 0.1f);
    ExpectMonotoneApproach(0, 1, 0, 2.0f);
}

TEST(MathfSmoothDamp, FirstStepFollowsTheFormula) {
    float velocity = 0;
    const float result = Mathf::SmoothDamp(0, 10, velocity, 0.5f, 0.1f);
    // With omega = 4 and x = 0.4, e is about 0.670 and temp is -4. The value becomes 10 - 14 *
    // 0.670, about 0.62, and the velocity 16 * 0.670, about 10.7. The start velocity is zero, so
    // its terms are left out here.
    const double omega = 2 / 0.5, x = omega * 0.1;
    const double e = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = -10, temp = omega * change * 0.1;
    EXPECT_NEAR(result, 10 + (change + temp) * e, 1e-4);
    EXPECT_NEAR(velocity, -omega * temp * e, 1e-4);
}

TEST(MathfSmoothDamp, AVelocityThatWouldCarryPastStopsAtTheTarget) {
    // At 100 units a second, a step of 0.1 seconds would cover about 10 units where the target is
    // 1 away. The result is held at the target and the velocity cleared, or the next step would
    // leave it again.
    float velocity = 100;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0.3f, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = -100;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, -1, velocity, 0.3f, 0.1f), -1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheSteadySpeed) {
    float value = 0, velocity = 0;
    const float dt = 1.0f / 60.0f, maxSpeed = 5.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // The target is so far off that at 5 units a second the value covers only about 50 of the
        // 1000 units, so the limit still holds at the end.
        const float next = Mathf::SmoothDamp(value, 1000, velocity, 1.0f, dt, maxSpeed);
        ASSERT_LE((next - value) / dt, maxSpeed * 1.01f) << "frame " << frame;
        value = next;
    }
    EXPECT_NEAR(velocity, maxSpeed, 0.05f);
}

TEST(MathfSmoothDamp, ZeroDeltaTimeKeepsTheValue) {
    float velocity = 3;
    // A frame without time must leave the velocity alone as well, so that the motion goes on
    // afterwards as before.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2, 10, velocity, 0.3f, 0), 2);
    EXPECT_FLOAT_EQ(velocity, 3);
}

TEST(MathfSmoothDampAngle, CrossesZeroTheShortWay) {
    struct Case {
        float start, target, unwrappedTarget;
    };
    // The angle is not wrapped back on the way, so it ends at the target plus whole turns: from
    // 350 to 10 it runs up 20 degrees to 370, and from -170 to 170 down 20 degrees to -190.
    const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {-170, 170, -190}, {720, 90, 810}};
    for (const Case& c : cases) {
        float angle = c.start, velocity = 0;
        const float direction = c.unwrappedTarget > c.start ? 1.0f : -1.0f;
        for (int frame = 0; frame < 300; ++frame) {
            const float next = Mathf::SmoothDampAngle(angle, c.target, velocity, 0.2f, 1.0f / 60.0f);
            ASSERT_GE((next - angle) * direction, 0.0f) << c.start << " -> " << c.target;
            angle = next;
        }
        EXPECT_NEAR(angle, c.unwrappedTarget, 1e-2f) << c.start << " -> " << c.target;
    }
}

}  // namespace
