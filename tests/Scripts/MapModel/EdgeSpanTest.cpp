/*
 * Checks the geometry of EdgeSpan, a straight piece between two points: length, unit direction,
 * axis tests, factories and bounds. Two separate tolerances are fixed here: a very short span has
 * no direction, and a span may slant by up to about 0.01 and still count as vertical or
 * horizontal.
 */
#include "Scripts/MapModel/EdgeSpan.h"

#include <gtest/gtest.h>

namespace {

TEST(EdgeSpan, ZeroLengthSpanHasNoDirectionAndRunsBothWays) {
    const EdgeSpan span = EdgeSpan::Create({2, 3}, {2, 3});
    // Dividing by this length would give NaN, so the direction has to be a plain zero vector. With
    // no difference in x or y, both axis tests hold.
    EXPECT_EQ(span.Length(), 0.0f);
    EXPECT_EQ(span.Direction(), glm::vec2(0, 0));
    EXPECT_TRUE(span.IsVertical());
    EXPECT_TRUE(span.IsHorizontal());
}

TEST(EdgeSpan, LengthAndDirection) {
    struct Case {
        glm::vec2 start, end;
        float length;
        glm::vec2 direction;
    };
    // A 3-4-5 triangle gives length 5 and direction 3/5, 4/5; swapping the ends flips only the
    // direction. The last two rows enclose the length below which the direction becomes zero.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5, {0.6f, 0.8f}},
        {{3, 4}, {0, 0}, 5, {-0.6f, -0.8f}},
        {{1, 1}, {1, -6}, 7, {0, -1}},
        {{0, 0}, {5e-6f, 0}, 5e-6f, {0, 0}},  // too short to have a direction
        {{0, 0}, {0, 2e-5f}, 2e-5f, {0, 1}},
    };
    for (const Case& c : cases) {
        const EdgeSpan span = EdgeSpan::Create(c.start, c.end);
        EXPECT_FLOAT_EQ(span.Length(), c.length);
        EXPECT_NEAR(span.Direction().x, c.direction.x, 1e-6f);
        EXPECT_NEAR(span.Direction().y, c.direction.y, 1e-6f);
    }
}

TEST(EdgeSpan, AxisTestsAllowASmallSlant) {
    struct Case {
        glm::vec2 start, end;
        bool vertical, horizontal;
    };
    // The limit applies to the difference between the ends, not to the angle: 0.009 in x passes
    // and 0.011 fails over the same rise of 6. A span tiny in both axes passes both tests.
    const Case cases[] = {
        {{4, 1}, {4.009f, 7}, true, false},
        {{4, 1}, {4.011f, 7}, false, false},
        {{1, 4}, {7, 3.995f}, false, true},
        {{0, 0}, {0.005f, 0.005f}, true, true},
        {{0, 0}, {1, 1}, false, false},
    };
    for (const Case& c : cases) {
        const EdgeSpan span = EdgeSpan::Create(c.start, c.end);
        EXPECT_EQ(span.IsVertical(), c.vertical) << c.end.x << ", " << c.end.y;
        EXPECT_EQ(span.IsHorizontal(), c.horizontal) << c.end.x << ", " << c.end.y;
    }
}

TEST(EdgeSpan, FactoriesPlaceTheEnds) {
    // The fixed coordinate comes first, then the range: 4, 1, 7 means y = 4 from x = 1 to 7 here,
    // and x = 4 from y = 1 to 7 below.
    const EdgeSpan horizontal = EdgeSpan::CreateHorizontal(4, 1, 7);
    EXPECT_EQ(horizontal.start, glm::vec2(1, 4));
    EXPECT_EQ(horizontal.end, glm::vec2(7, 4));
    EXPECT_TRUE(horizontal.IsHorizontal());
    EXPECT_FALSE(horizontal.IsVertical());

    const EdgeSpan vertical = EdgeSpan::CreateVertical(4, 1, 7);
    EXPECT_EQ(vertical.start, glm::vec2(4, 1));
    EXPECT_EQ(vertical.end, glm::vec2(4, 7));
    EXPECT_TRUE(vertical.IsVertical());
    EXPECT_FALSE(vertical.IsHorizontal());
}

TEST(EdgeSpan, BoundsIgnoreTheOrderOfTheEnds) {
    // The smallest x and the smallest y belong to different ends, so each axis has to be compared
    // on its own.
    const EdgeSpan spans[] = {EdgeSpan::Create({7, 2}, {1, 5}), EdgeSpan::Create({1, 5}, {7, 2})};
    for (const EdgeSpan& span : spans) {
        EXPECT_EQ(span.MinX(), 1.0f);
        EXPECT_EQ(span.MaxX(), 7.0f);
        EXPECT_EQ(span.MinY(), 2.0f);
        EXPECT_EQ(span.MaxY(), 5.0f);
    }
}

}  // namespace
