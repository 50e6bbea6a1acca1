/*
 * Checks the rotation helpers in a left-handed frame with Y up, where yaw 0 faces along Z and yaw
 * 90 along X. Rotations are mostly compared by the angle between them or by where they take an
 * axis, because a quaternion and its negative are the same turn. Euler angles are compared modulo
 * 360 and must also be reported from 0 up to but not including 360. The edge cases are those where
 * the usual formulas lose an axis: straight up or down, opposite directions and zero vectors.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"

using engine::Quaternion;

namespace {

const glm::vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Equal angles modulo 360 (so 359.9999 matches 0).
void ExpectAngleNear(float actual, float expected, float tolerance) {
    // The remainder lies between -180 and 180, so 359.9999 against 0 leaves about -0.0001, which
    // passes, where a plain difference would fail.
    const float difference = std::remainder(actual - expected, 360.0f);
    EXPECT_NEAR(difference, 0.0f, tolerance) << actual << " vs " << expected;
}

// The upper end is excluded, so a full turn has to come back as 0 and not as 360.
void ExpectInDegreeRange(const glm::vec3& euler) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(euler[i], 0.0f);
        EXPECT_LT(euler[i], 360.0f);
    }
}

struct TurnCase {
    glm::vec3 euler;
    glm::vec3 input;
    glm::vec3 expected;
};

TEST(QuaternionEuler, TurnsFollowTheLeftHandedYUpFrame) {
    // The rows with two angles fix the order. For {90, 90, 0}, pitch leaves X alone and yaw then
    // takes it to -Z; yaw first would end at +Y. For {90, 0, 90}, roll takes X to Y and pitch
    // takes that to Z; pitch first would end at Y.
    const TurnCase cases[] = {
        {{0, 90, 0}, kZ, kX},        // positive yaw: North to East
        {{0, -90, 0}, kZ, -kX},
        {{90, 0, 0}, kZ, -kY},       // positive pitch looks down
        {{0, 0, 90}, kX, kY},        // positive roll lifts the right side
        {{90, 90, 0}, kX, -kZ},      // pitch before yaw
        {{90, 0, 90}, kX, kZ},       // roll before pitch
        {{0, 180, 0}, kZ, -kZ},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        ExpectVecNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionEuler, ComposesYawPitchRoll) {
    // A product applies its right-hand factor first, so this rolls about Z, then pitches about X,
    // then yaws about Y.
    const glm::quat expected =
        Quaternion::AngleAxis(40, kY) * Quaternion::AngleAxis(30, kX) * Quaternion::AngleAxis(50, kZ);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(30, 40, 50), expected), 1e-3f);
}

TEST(QuaternionEulerAngles, RecoversTheAnglesItWasMadeFrom) {
    // Pitch stays inside -90 to 90, where the three angles are unique apart from whole turns. 89
    // and -89.5 come close to the pole without reaching it, and -45 may come back as 315.
    const glm::vec3 cases[] = {
        {0, 0, 0},     {10, 20, 30},  {-45, 170, -120}, {80, 359, 1},  {89, 180, 90},
        {-89.5f, 270, 45}, {0, -90, 0}, {30, 0, 200},   {-10, 725, -5}, {60, 135, 359.5f},
    };
    for (const glm::vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << angles.x << ", " << angles.y << ", " << angles.z);
        const glm::vec3 recovered = Quaternion::EulerAngles(Quaternion::Euler(angles));
        ExpectInDegreeRange(recovered);
        for (int i = 0; i < 3; ++i) {
            ExpectAngleNear(recovered[i], angles[i], 2e-3f);
        }
    }
}

TEST(QuaternionEulerAngles, RoundTripsRandomRotations) {
    // A fixed seed gives the same 500 rotations on each run, so the index in a failure message can
    // be found again.
    engine::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const glm::quat q = engine::Random::RotationUniform();
        const glm::vec3 euler = Quaternion::EulerAngles(q);
        ExpectInDegreeRange(euler);
        // Turns the angles back into a rotation and compares that, since the random rotation has
        // no original angles to compare with.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(euler), q), 0.01f) << "rotation " << i;
    }
}

TEST(QuaternionEulerAngles, StraightUpOrDownPutsTheWholeTurnInYaw) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 expected;
    };
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so only their combination
    // can be recovered; roll is reported as 0. Looking down gives 30 - 20 = 10, looking up 30 + 20
    // = 50, and a pitch of -90 is reported as 270.
    const Case cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 10, 0}, {270, 10, 0}},
        {{90, 30, 20}, {90, 10, 0}},    // looking down, roll takes away from yaw
        {{-90, 30, 20}, {270, 50, 0}},  // looking up, roll adds to yaw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const glm::quat q = Quaternion::Euler(c.euler);
        const glm::vec3 recovered = Quaternion::EulerAngles(q);
        ExpectInDegreeRange(recovered);
        for (int i = 0; i < 3; ++i) {
            ExpectAngleNear(recovered[i], c.expected[i], 1e-2f);
        }
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(recovered), q), 0.01f);
    }
}

TEST(QuaternionYaw, IsTheHeadingOfADirection) {
    struct Case {
        glm::vec3 direction;
        float yaw;
    };
    // Height plays no part in the heading, so {1, 5, 1} is still 45 degrees, and the direction
    // need not have unit length.
    const Case cases[] = {{kZ, 0}, {kX, 90}, {-kZ, 180}, {-kX, -90}, {{1, 5, 1}, 45}, {{-1, 0, -1}, -135}};
    for (const Case& c : cases) {
        ExpectAngleNear(Quaternion::Yaw(c.direction), c.yaw, 1e-4f);
    }
    for (float yaw = -170; yaw <= 180; yaw += 35) {
        ExpectAngleNear(Quaternion::Yaw(Quaternion::Euler(0, yaw, 0) * kZ), yaw, 1e-3f);
    }
}

TEST(QuaternionLookRotation, PointsForwardWithUpAsNearAsPossible) {
    // None of these is vertical: straight up or down no level right side is determined, so the
    // checks below would not apply. Their lengths differ, hence the normalize in the first check.
    const glm::vec3 forwards[] = {kZ, kX, -kZ, {1, 1, 0}, {0.3f, -0.8f, 0.5f}, {-2, 0.1f, 7}};
    for (const glm::vec3& forward : forwards) {
        SCOPED_TRACE(testing::Message() << "forward " << forward.x << ", " << forward.y << ", " << forward.z);
        const glm::quat q = Quaternion::LookRotation(forward);
        ExpectVecNear(q * kZ, glm::normalize(forward));
        EXPECT_NEAR((q * kX).y, 0.0f, 1e-5f) << "right stays level";
        EXPECT_GT((q * kY).y, 0.0f) << "up stays up";
    }
}

TEST(QuaternionLookRotation, AHorizontalDirectionIsAPureYaw) {
    // The heading is about -36.9 degrees. With no height in the direction, neither pitch nor roll
    // may appear in the result.
    const glm::vec3 direction(-3, 0, 4);
    const glm::quat look = Quaternion::LookRotation(direction);
    EXPECT_LT(Quaternion::Angle(look, Quaternion::Euler(0, Quaternion::Yaw(direction), 0)), 1e-3f);
}

TEST(QuaternionLookRotation, ForwardAlongUpStillPointsForward) {
    struct Case {
        glm::vec3 forward, up;
    };
    // Forward along up, or an up of zero, gives a zero cross product and so no right axis. The
    // result must still be a unit rotation facing forward; the length check also fails on NaN.
    const Case cases[] = {{kY, kY}, {-kY, kY}, {{0, 5, 0}, {0, 2, 0}}, {-kZ, kZ}, {kX, {0, 0, 0}}};
    for (const Case& c : cases) {
        const glm::quat q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectVecNear(q * kZ, glm::normalize(c.forward));
    }
    // Turning round to face south keeps the view upright.
    ExpectVecNear(Quaternion::LookRotation(-kZ, kZ) * kY, kY);
}

TEST(QuaternionLookRotation, ZeroForwardIsIdentity) {
    const glm::quat q = Quaternion::LookRotation(glm::vec3(0));
    // Compared exactly, since a zero direction must give the identity itself and not the result of
    // a division by zero.
    EXPECT_EQ(q, Quaternion::Identity());
}

TEST(QuaternionFromToRotation, TakesOneDirectionOntoTheOther) {
    // For opposite directions the cross product is zero and many axes would do, so only the place
    // where the first direction lands is checked, not the rotation.
    const glm::vec3 pairs[][2] = {{kZ, kX}, {kX, {1, 2, 3}}, {kZ, -kZ}, {kY, -kY}, {{1, 1, 0}, {-1, -1, 0}}};
    for (const auto& pair : pairs) {
        ExpectVecNear(Quaternion::FromToRotation(pair[0], pair[1]) * glm::normalize(pair[0]),
                      glm::normalize(pair[1]));
    }
}

TEST(QuaternionSlerp, ClampsItsFraction) {
    // The yaws 10 and 100 have their middle at 55. Fractions of -1 and 2 stop at the ends instead
    // of turning on past them.
    const glm::quat a = Quaternion::Euler(0, 10, 0);
    const glm::quat b = Quaternion::Euler(0, 100, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, -1), a), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2), b), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 5), b), 1e-3f);
}

TEST(QuaternionSlerp, TakesTheShorterArc) {
    const glm::quat a = Quaternion::Euler(0, 10, 0);
    // Blending towards the negated quaternion as it stands would go the long way round, with its
    // middle at 235 degrees instead of 55.
    const glm::quat b = -Quaternion::Euler(0, 100, 0);  // the same rotation, other sign
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)), 1e-3f);
}

TEST(QuaternionAngle, MeasuresTheTurnBetween) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // The yaws differ by 340 degrees as numbers, but the shorter turn between them is 20.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, -170, 0), Quaternion::Euler(0, 170, 0)), 20, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(30, 0, 0), -Quaternion::Euler(30, 0, 0)), 0, 1e-2f);
}

TEST(QuaternionRotateTowards, StepsByAtMostTheLimit) {
    const glm::quat target = Quaternion::Euler(0, 90, 0);
    // 30 of the 90 degrees are covered, which leaves 60. A limit of 200 is more than the whole
    // turn, and the step then ends on the target rather than past it.
    const glm::quat stepped = Quaternion::RotateTowards(Quaternion::Identity(), target, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), stepped), 30, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(stepped, target), 60, 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::RotateTowards(Quaternion::Identity(), target, 200), target), 1e-3f);
}

TEST(QuaternionAngleAxis, ZeroAxisIsIdentity) {
    EXPECT_EQ(Quaternion::AngleAxis(45, glm::vec3(0)), Quaternion::Identity());
    // An axis of length 3 gives the same turn as one of length 1, so callers need not normalize
    // it.
    ExpectVecNear(Quaternion::AngleAxis(90, glm::vec3(0, 3, 0)) * kZ, kX);
}

}  // namespace
