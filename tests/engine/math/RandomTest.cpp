/*
 * Checks engine::Random's integer, float, unit-value and rotation draws for repeatability, bounds
 * and evenness. The generator's state is shared through static calls, so each test seeds it with
 * InitState before drawing, which also makes the statistical checks repeatable. Bounds are
 * asserted on single draws, while spread is judged from counts or sums gathered over thousands of
 * them.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using engine::Random;

namespace {

// A mixed run of every kind of draw, so any divergence shows.
std::vector<float> DrawMixedSequence() {
    // Each pass adds seven floats, so two runs are compared over 350 values. Integers below 1000
    // fit a float exactly, so the cast hides no difference.
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::Value());
        const glm::quat q = Random::RotationUniform();
        draws.insert(draws.end(), {q.x, q.y, q.z, q.w});
    }
    return draws;
}

TEST(RandomSeed, SameSeedGivesSameSequence) {
    Random::InitState(1234);
    const std::vector<float> first = DrawMixedSequence();
    Random::InitState(1234);
    EXPECT_EQ(DrawMixedSequence(), first);
    Random::InitState(1235);
    EXPECT_NE(DrawMixedSequence(), first);
}

TEST(RandomRangeInt, CoversHalfOpenRangeOnly) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{3, 8}, {-4, 2}, {0, 1}, {-10, -7}};
    Random::InitState(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // For {-4, 2} the set must hold -4 to 1, six values. With 2000 draws, missing one by
        // chance is next to impossible.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << "every value in [" << c.min << ", " << c.max << ")";
    }
}

TEST(RandomRangeInt, EqualEndsGiveMin) {
    Random::InitState(2);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -3), -3);
}

TEST(RandomRangeInt, ExtremeAndReversedRangesStayInside) {
    Random::InitState(3);
    std::set<int> reversed;
    for (int i = 0; i < 2000; ++i) {
        // The width of this range does not fit an int, so a plain max - min would overflow. No int
        // lies below INT_MIN, so the upper end alone is asserted.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        // With reversed ends the first stays inclusive and the second exclusive: 8, 7, 6, 5 and 4,
        // hence five distinct values.
        const int value = Random::Range(8, 3);
        ASSERT_GT(value, 3);
        ASSERT_LE(value, 8);
        reversed.insert(value);
    }
    EXPECT_EQ(reversed.size(), 5u);
}

TEST(RandomRangeInt, IsEvenlySpread) {
    Random::InitState(4);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        ++counts[Random::Range(0, 6)];
    }
    for (int count : counts) {
        // Each count should be near 10000 with a standard deviation of about 91, so 400 allows
        // more than four deviations.
        EXPECT_NEAR(count, draws / 6, 400);
    }
}

TEST(RandomRangeFloat, StaysWithinBothEnds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.1f, 0.7f}, {-5, 5}, {2, 2}, {5, 2}, {-1e-3f, 0}};
    Random::InitState(5);
    for (const Case& c : cases) {
        // Ordering the ends lets the reversed case {5, 2} share the checks. Unlike the integer
        // overload, max itself is allowed.
        const float low = std::fmin(c.min, c.max), high = std::fmax(c.min, c.max);
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomValue, LiesInTheUnitIntervalWithMeanOneHalf) {
    Random::InitState(6);
    double sum = 0;
    float lowest = 1, highest = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1 - 1e-3f);
}

// A uniform unit quaternion has E[c^2] = 1/4 for each component and
// E[|w|] = 4 / (3 pi); a turned axis averages to zero.
TEST(RandomRotationUniform, IsUniformOverRotations) {
    Random::InitState(8);
    const int draws = 40000;
    double squares[4] = {}, absW = 0;
    glm::dvec3 turnedForward(0);
    for (int i = 0; i < draws; ++i) {
        const glm::quat q = Random::RotationUniform();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        for (int c = 0; c < 4; ++c) {
            // The four squares of a unit quaternion sum to 1, so an even spread gives each a mean
            // of 1/4.
            squares[c] += q[c] * q[c];
        }
        // q and -q are the same rotation, so the sign of w is dropped before averaging.
        absW += std::fabs(q.w);
        turnedForward += glm::dvec3(q * glm::vec3(0, 0, 1));
    }
    for (double sum : squares) {
        EXPECT_NEAR(sum / draws, 0.25, 0.005);
    }
    EXPECT_NEAR(absW / draws, 4.0 / (3.0 * 3.14159265358979), 0.005);
    EXPECT_LT(glm::length(turnedForward / double(draws)), 0.02);
}

}  // namespace
