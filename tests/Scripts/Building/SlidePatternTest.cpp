/*
 * Checks the four slide path generators, which turn a start, an end and a resolution into a list
 * of points. One table-driven test holds the rules they share: resolution + 1 points, none for a
 * negative resolution, and an end that lies below the start. The other tests pin the shape of each
 * pattern at points that are easy to work out by hand.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Support/PeripheryTest.h"
#include "Scripts/Building/SlidePattern.h"

namespace {

using Points = std::vector<glm::vec3>;
using Pattern = std::function<Points(glm::vec3, glm::vec3, int)>;

struct PatternCase {
    const char* name;
    Pattern make;
};

// The lambdas give all patterns one signature by fixing the extra arguments: a width of 5 for
// SCurve, 3 turns and a radius of 5 for Spiral. A new pattern added here gets the shared checks at
// once.
const PatternCase kPatterns[] = {
    {"Straight", [](glm::vec3 s, glm::vec3 e, int n) { return SlidePattern::Straight(s, e, n); }},
    {"SCurve", [](glm::vec3 s, glm::vec3 e, int n) { return SlidePattern::SCurve(s, e, n, 5.0f); }},
    {"Spiral", [](glm::vec3 s, glm::vec3 e, int n) { return SlidePattern::Spiral(s, e, 3, n, 5.0f); }},
    {"Drop", [](glm::vec3 s, glm::vec3 e, int n) { return SlidePattern::Drop(s, e, n); }},
};

}  // namespace

TEST(SlidePatternTest, EveryPatternDescendsToTheFixedEndWithResolutionPlusOnePoints) {
    for (const PatternCase& pattern : kPatterns) {
        SCOPED_TRACE(pattern.name);
        // An end above the start is moved 3 below it; a lower end keeps its height.
        const Points raised = pattern.make({0, 10, 0}, {9, 12, 0}, 60);
        ASSERT_EQ(raised.size(), 61u);
        // The end is given at 12, above the start at 10, so it becomes 10 - 3 = 7.
        EXPECT_NEAR(raised.back().y, 7.0f, 1e-4f);
        EXPECT_NEAR(pattern.make({0, 10, 0}, {9, 9.5f, 0}, 60).back().y, 9.5f, 1e-4f);
        // Comparisons with NaN are false, so the height check must be written so that NaN also
        // ends in the fallback of 7.
        EXPECT_NEAR(pattern.make({0, 10, 0}, {9, NAN, 0}, 60).back().y, 7.0f, 1e-4f);
        EXPECT_TRUE(pattern.make({0, 10, 0}, {9, 0, 0}, -1).empty());
    }
}

TEST(SlidePatternTest, StraightIsEvenlySpacedFromStartToEnd) {
    const Points points = SlidePattern::Straight({0, 10, 0}, {10, 0, 0}, 10);
    ASSERT_EQ(points.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_VEC3_NEAR(points[i], glm::vec3(i, 10 - i, 0), 1e-5f);
}

TEST(SlidePatternTest, SCurveSwingsRightThenLeftOfTravel) {
    const Points points = SlidePattern::SCurve({0, 10, 0}, {20, 0, 0}, 20, 5.0f);
    ASSERT_EQ(points.size(), 21u);
    // Heading east, right is -z.
    EXPECT_NEAR(points[5].z, -5.0f, 1e-4f);
    EXPECT_NEAR(points[10].z, 0.0f, 1e-4f);
    EXPECT_NEAR(points[15].z, 5.0f, 1e-4f);
    EXPECT_VEC3_NEAR(points.back(), glm::vec3(20, 0, 0), 1e-4f);
    // A vertical drop has no side to swing to.
    for (const glm::vec3& p : SlidePattern::SCurve({0, 10, 0}, {0, 0, 0}, 20, 5.0f)) EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST(SlidePatternTest, SpiralStartsBesideTheStartAndTurnsTwentyPointsPerTurn) {
    const Points points = SlidePattern::Spiral({0, 10, 0}, {20, 0, 0}, 3, 60, 5.0f);
    ASSERT_EQ(points.size(), 61u);
    // The circle's centre is on the start, so the first point is one radius along +x.
    EXPECT_VEC3_NEAR(points[0], glm::vec3(5, 10, 0), 1e-5f);
    // Point 5 of 60 is 1/12 of the way and a quarter turn: the centre has moved to x = 20/12 =
    // 5/3, and the radius now points along +z.
    EXPECT_VEC3_NEAR(points[5], glm::vec3(5.0f / 3.0f, 10.0f - 10.0f / 12.0f, 5), 1e-4f);
    EXPECT_VEC3_NEAR(points[20], glm::vec3(20.0f / 3.0f + 5, 10.0f - 10.0f / 3.0f, 0), 1e-4f);
    // Three whole turns bring the radius back to +x, so the path finishes 5 beside the given end,
    // at x = 25.
    EXPECT_VEC3_NEAR(points.back(), glm::vec3(25, 0, 0), 1e-4f);
}

TEST(SlidePatternTest, DropFallsAQuarterOfTheWayByHalfDistance) {
    const Points points = SlidePattern::Drop({0, 10, 0}, {10, 2, 4}, 10);
    ASSERT_EQ(points.size(), 11u);
    // Half of the distance gives x = 5 and z = 2, but only a quarter of the 8 unit fall: 10 - 2 =
    // 8. The slide starts gently and gets steeper.
    EXPECT_VEC3_NEAR(points[5], glm::vec3(5, 8, 2), 1e-5f);
    EXPECT_VEC3_NEAR(points.back(), glm::vec3(10, 2, 4), 1e-5f);
}
