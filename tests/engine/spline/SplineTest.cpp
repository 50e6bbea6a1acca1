/*
 * Checks a Bezier spline whose parameter t runs from 0 to 1 by distance travelled, not by knot.
 * The tests build splines from points with Through or knot by knot, then compare positions,
 * tangents, ups, handles and lengths with values worked out by hand or by a second method. Knot
 * edits and mode changes have to refresh both the stored handles and the measured length, so
 * several tests edit a spline and read it again at once. The captured log shows that bad requests
 * are reported and that unusual but valid input is not.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/Spline.h"
#include "SplineTestSupport.h"

using engine::BezierKnot;
using engine::Spline;
using engine::TangentMode;

namespace {

// Adds the points one by one in the given mode and closes the spline last. Closing gives the end
// knots new neighbours, so with AutoSmooth SetClosed has to refresh handles that Add has already
// worked out.
Spline Through(const std::vector<glm::vec3>& points, TangentMode mode, bool closed = false) {
    Spline spline;
    for (const glm::vec3& p : points) spline.Add(BezierKnot(p), mode);
    spline.SetClosed(closed);
    return spline;
}

class SplineTest : public ::testing::Test {
protected:
    // The tests compare exact error counts, so a new call that logs an error changes the expected
    // number.
    LogCapture capturedLog;
};

TEST_F(SplineTest, StraightTwoKnotSpanWithZeroHandles) {
    // The difference is (4, 0, 3): length 5 and direction (0.8, 0, 0.6).
    const glm::vec3 a(1, 2, 3), b(5, 2, 6);
    // Broken keeps the zero handles it is given and Linear sets them to zero, so both modes must
    // give the same straight span.
    for (TangentMode mode : {TangentMode::Broken, TangentMode::Linear}) {
        SCOPED_TRACE(engine::ToString(mode));
        const Spline spline = Through({a, b}, mode);
        EXPECT_FLOAT_EQ(spline.GetLength(), 5.0f);
        ExpectNear(spline.EvaluatePosition(0.0f), a, 1e-5f);
        ExpectNear(spline.EvaluatePosition(0.5f), (a + b) * 0.5f, 1e-4f);
        ExpectNear(spline.EvaluatePosition(1.0f), b, 1e-5f);
        // The handles are zero, so the curve's derivative vanishes at the
        // ends; the direction of travel must not.
        for (float t : {0.0f, 0.5f, 1.0f}) ExpectNear(spline.EvaluateTangent(t), glm::vec3(0.8f, 0, 0.6f), 1e-5f);
        ExpectNear(spline.EvaluateUpVector(0.5f), glm::vec3(0, 1, 0), 1e-5f);
    }
}

TEST_F(SplineTest, OpenSplinesClampAndClosedOnesWrap) {
    // Sides of 2 units: left open, three spans make 6 units; closed, the fourth makes it 8.
    const std::vector<glm::vec3> square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    const Spline open = Through(square, TangentMode::Linear);
    const Spline loop = Through(square, TangentMode::Linear, true);
    EXPECT_EQ(open.SegmentCount(), 3);
    EXPECT_EQ(loop.SegmentCount(), 4);
    EXPECT_NEAR(open.GetLength(), 6.0f, 1e-5f);
    EXPECT_NEAR(loop.GetLength(), 8.0f, 1e-5f);

    ExpectNear(open.EvaluatePosition(-0.5f), square[0], 1e-5f);
    ExpectNear(open.EvaluatePosition(1.5f), square[3], 1e-5f);
    // On a loop t = 1 is the start again, where the open spline would be at its last knot.
    ExpectNear(loop.EvaluatePosition(1.0f), square[0], 1e-5f);
    ExpectNear(loop.EvaluatePosition(0.25f), square[1], 1e-4f);
    ExpectNear(loop.EvaluatePosition(1.25f), square[1], 1e-4f);
    // -0.25 wraps to 0.75, which is 6 of the 8 units and so the last corner.
    ExpectNear(loop.EvaluatePosition(-0.25f), square[3], 1e-4f);
    // The closing span runs from the last knot back to the first.
    ExpectNear(loop.EvaluatePosition(0.875f), glm::vec3(0, 0, 1), 1e-4f);
    // 0.875 of 8 units is 7, halfway along the closing side, which heads from (0, 0, 2) back to
    // the origin.
    ExpectNear(loop.EvaluateTangent(0.875f), glm::vec3(0, 0, -1), 1e-5f);
}

TEST_F(SplineTest, SmoothClosedLoopIsContinuousThroughItsSeam) {
    std::vector<glm::vec3> circle;
    for (int i = 0; i < 6; ++i) {
        const float a = 2.0f * engine::Mathf::PI * i / 6.0f;
        circle.emplace_back(3.0f * std::cos(a), 0.0f, 3.0f * std::sin(a));
    }
    const Spline loop = Through(circle, TangentMode::AutoSmooth, true);
    // Six smoothed knots only approximate the circle of radius 3, so the length may differ from
    // about 18.85 by 0.15.
    EXPECT_NEAR(loop.GetLength(), 2.0f * engine::Mathf::PI * 3.0f, 0.15f);
    ExpectNear(loop.EvaluateTangent(0.0f), loop.EvaluateTangent(1.0f), 1e-4f);
    // The first knot is at (3, 0, 0) and its neighbours lie at equal distances either side of it
    // in z, so the path crosses it along +z.
    ExpectNear(loop.EvaluateTangent(0.0f), glm::vec3(0, 0, 1), 1e-4f);
    // The two samples lie about 0.04 units apart across the seam, where the circle turns by some
    // 0.013 radians. The tolerance allows that turn but not a visible kink.
    ExpectNear(loop.EvaluateTangent(0.999f), loop.EvaluateTangent(0.001f), 0.02f);
    for (int i = 0; i <= 40; ++i) EXPECT_NEAR(glm::length(loop.EvaluatePosition(i / 40.0f)), 3.0f, 0.03f);
}

TEST_F(SplineTest, TangentFollowsThePositionsDerivative) {
    const Spline spline = Through({{0, 0, 0}, {3, 1, 4}, {-2, 0, 9}, {1, -3, 12}, {6, 0, 12}}, TangentMode::AutoSmooth);
    const float h = 1e-3f;
    // Both ends are left out so that t - h and t + h stay within 0 to 1. Beyond that the position
    // is clamped and the slope would be measured over a shorter step.
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        SCOPED_TRACE(t);
        const glm::vec3 slope = glm::normalize(spline.EvaluatePosition(t + h) - spline.EvaluatePosition(t - h));
        const glm::vec3 tangent = spline.EvaluateTangent(t);
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
        // Allows an angle of about 1.8 degrees between the tangent and the measured slope.
        EXPECT_GT(glm::dot(tangent, slope), 0.9995f);
    }
}

// Shared by the two even-speed tests. Its straight spans add up to about 28.85 units, with the
// longest almost 40 times the shortest.
const std::vector<glm::vec3> kUnevenKnots{{0, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0.2f}, {9, 1, 3}, {12, 0, 22}};

TEST_F(SplineTest, EqualStepsOfTCoverEqualDistances) {
    // Spans of 0.5, 1, 8 and 20 units: by span parameter the steps would differ 40-fold.
    const Spline spline = Through(kUnevenKnots, TangentMode::AutoSmooth);
    const int steps = 200;
    const float expected = spline.GetLength() / steps;
    float travelled = 0.0f;
    glm::vec3 previous = spline.EvaluatePosition(0.0f);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec3 point = spline.EvaluatePosition(static_cast<float>(i) / steps);
        // This is the chord between two samples, which on a bend is slightly shorter than the
        // path; the tolerance of 0.2 percent leaves room for that.
        const float step = glm::distance(previous, point);
        EXPECT_NEAR(step, expected, expected * 0.002f) << "step " << i;
        travelled += step;
        previous = point;
    }
    // The steps could all be a little short and still pass one by one. The sum, held to 0.1
    // percent, catches such a steady bias.
    EXPECT_NEAR(travelled, spline.GetLength(), spline.GetLength() * 1e-3f);
}

// The point at a distance along a polyline.
glm::vec3 AlongPolyline(const std::vector<glm::vec3>& points, float distance) {
    // Uses up the distance span by span until the rest falls inside one. On the uneven knots a
    // distance of 1 spends 0.5 on the first span and ends 0.5 / 1.02, about 49 percent, along the
    // second.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float span = glm::distance(points[i], points[i + 1]);
        if (distance <= span) return points[i] + (points[i + 1] - points[i]) * (distance / span);
        distance -= span;
    }
    // Reached when rounding leaves a trace of distance beyond the last span; the answer is then
    // the end point.
    return points.back();
}

TEST_F(SplineTest, ZeroHandleSpansAreWalkedAtEvenSpeed) {
    // With zero handles a span's own speed falls to nothing at its knots;
    // by arc length the walk along the polyline is still even.
    const Spline spline = Through(kUnevenKnots, TangentMode::Broken);
    float polylineLength = 0.0f;
    for (size_t i = 0; i + 1 < kUnevenKnots.size(); ++i) polylineLength += glm::distance(kUnevenKnots[i], kUnevenKnots[i + 1]);
    // Zero handles keep the curve on the straight line between its knots, so its length must be
    // that of the polyline.
    EXPECT_NEAR(spline.GetLength(), polylineLength, 1e-4f);
    for (int i = 0; i <= 200; ++i) {
        const float t = i / 200.0f;
        ExpectNear(spline.EvaluatePosition(t), AlongPolyline(kUnevenKnots, t * polylineLength), 1e-4f * polylineLength);
    }
}

// One row of the handle table: the points to smooth, the knot to look at and the handles expected
// there. The knots are not rotated, so local and world handles are the same.
struct AutoSmoothCase {
    const char* name;
    std::vector<glm::vec3> points;
    bool closed;
    int index;
    glm::vec3 in;
    glm::vec3 out;
};

TEST_F(SplineTest, AutoSmoothHandles) {
    // In these rows a handle is a third as long as the distance to the neighbour on its side and
    // runs parallel to the line between the two neighbours. With neighbours 3 and 6 units away the
    // handles are 1 and 2 long. An end knot of an open spline has one neighbour, and its other
    // handle is the mirror image.
    const std::vector<AutoSmoothCase> cases{
        {"first knot points at its neighbour", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, false, 0, {-1, 0, 0}, {1, 0, 0}},
        {"last knot points at its neighbour", {{0, 0, 0}, {3, 0, 0}, {3, 0, 6}}, false, 2, {0, 0, -2}, {0, 0, 2}},
        {"evenly spaced corner", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, false, 1,
         glm::vec3(-1, 0, -1) / std::sqrt(2.0f), glm::vec3(1, 0, 1) / std::sqrt(2.0f)},
        {"short side gets the short handle", {{0, 0, 0}, {3, 0, 0}, {9, 0, 0}}, false, 1, {-1, 0, 0}, {2, 0, 0}},
        {"closed loop wraps to the last knot", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {0, 0, 3}}, true, 0,
         glm::vec3(-1, 0, 1) / std::sqrt(2.0f), glm::vec3(1, 0, -1) / std::sqrt(2.0f)},
        {"lone knot has none", {{4, 4, 4}}, false, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const AutoSmoothCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Spline spline = Through(c.points, TangentMode::AutoSmooth, c.closed);
        ExpectNear(spline.GetKnot(c.index).tangentIn, c.in, 1e-5f);
        ExpectNear(spline.GetKnot(c.index).tangentOut, c.out, 1e-5f);
    }
}

TEST_F(SplineTest, AutoSmoothHandlesAreInTheKnotsOwnFrame) {
    Spline spline;
    spline.Add(BezierKnot({0, 0, 0}));
    spline.Add(BezierKnot({0, 0, 3}, {}, {}, engine::Quaternion::Euler(0, 90, 0)));
    spline.Add(BezierKnot({0, 0, 6}));
    // Without an index the mode applies to all the knots, so the handles are worked out here,
    // after the rotation is in place.
    spline.SetTangentMode(TangentMode::AutoSmooth);
    // The knot faces +x, so the world +z handle is its local -x.
    ExpectNear(spline.GetKnot(1).tangentOut, glm::vec3(-1, 0, 0), 1e-5f);
    ExpectNear(spline.GetKnot(1).WorldTangentOut(), glm::vec3(0, 0, 1), 1e-5f);
    // A quarter of the 6 units is 1.5. The curve stays on the z axis only if evaluation turns the
    // local handles into world ones.
    ExpectNear(spline.EvaluatePosition(0.25f), glm::vec3(0, 0, 1.5f), 1e-3f);
}

TEST_F(SplineTest, TangentModesKeepTheirRule) {
    Spline spline;
    // The arguments after the position are the incoming and then the outgoing handle.
    spline.Add(BezierKnot({0, 0, 0}, {0, 0, -1}, {2, 0, 1}));
    spline.Add(BezierKnot({4, 0, 0}, {-1, 1, 0}, {1, 0, 0}));
    ExpectNear(spline.GetKnot(0).tangentIn, glm::vec3(0, 0, -1), 0.0f);  // Broken leaves them alone

    spline.SetTangentMode(0, TangentMode::Mirrored);
    // The outgoing handle leads and the incoming one is overwritten with its negative: (2, 0, 1)
    // gives (-2, 0, -1).
    ExpectNear(spline.GetKnot(0).tangentIn, glm::vec3(-2, 0, -1), 0.0f);
    // SetKnot keeps the knot's mode, so the incoming (9, 9, 9) is replaced by the mirror of (0, 3,
    // 0).
    spline.SetKnot(0, BezierKnot({0, 0, 0}, {9, 9, 9}, {0, 3, 0}));
    ExpectNear(spline.GetKnot(0).tangentIn, glm::vec3(0, -3, 0), 0.0f);
    // The call with an index changed knot 0 alone.
    EXPECT_EQ(spline.GetTangentMode(1), TangentMode::Broken);

    spline.SetTangentMode(TangentMode::Linear);
    for (int i = 0; i < 2; ++i) {
        // Linear clears the stored handles; it does not merely ignore them while evaluating.
        ExpectNear(spline.GetKnot(i).tangentIn, glm::vec3(0), 0.0f);
        ExpectNear(spline.GetKnot(i).tangentOut, glm::vec3(0), 0.0f);
    }
}

TEST_F(SplineTest, EditsReshapeTheCurveAndItsLength) {
    Spline spline = Through({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, TangentMode::AutoSmooth);
    EXPECT_NEAR(spline.GetLength(), 20.0f, 1e-4f);
    const auto before = spline.version();

    // The moved knot is still 10 units from the middle one, so the straight distance stays 20; the
    // length grows only because the smoothed path now bends.
    spline.SetKnot(2, BezierKnot({10, 0, 10}));
    EXPECT_GT(spline.version(), before);
    // The middle knot's handles turn toward the moved neighbour.
    EXPECT_GT(spline.GetKnot(1).tangentOut.x, 0.0f);
    EXPECT_GT(spline.GetLength(), 20.0f);
    ExpectNear(spline.EvaluatePosition(1.0f), glm::vec3(10, 0, 10), 1e-5f);

    spline.Insert(0, BezierKnot({0, 0, -10}), TangentMode::AutoSmooth);
    EXPECT_EQ(spline.Count(), 4);
    ExpectNear(spline.EvaluatePosition(0.0f), glm::vec3(0, 0, -10), 1e-5f);

    // Index 3 is the knot moved earlier, pushed up by the insert. What remains lies on the z axis
    // from -10 to 10, and the length is exact again only if the new last knot's handles are
    // recomputed.
    spline.RemoveAt(3);
    EXPECT_NEAR(spline.GetLength(), 20.0f, 1e-4f);

    spline.Clear();
    EXPECT_EQ(spline.Count(), 0);
    EXPECT_EQ(spline.GetLength(), 0.0f);
}

TEST_F(SplineTest, AutoSmoothHandlesFollowEveryEdit) {
    // After any edit the handles must be those of the same knots smoothed afresh.
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        Spline edited = Through({{0, 0, 0}, {4, 0, 1}, {6, 2, 5}}, TangentMode::AutoSmooth, closed);
        // Takes the spline by reference, so each call looks at the state after the latest edit.
        const auto expectFreshlySmoothed = [&](const char* step) {
            SCOPED_TRACE(step);
            Spline fresh = edited;
            // Passing through Broken makes the next call a real change of mode, so the copy's
            // handles are computed afresh and not kept.
            fresh.SetTangentMode(TangentMode::Broken);
            fresh.SetTangentMode(TangentMode::AutoSmooth);
            for (int i = 0; i < edited.Count(); ++i) {
                ExpectNear(edited.GetKnot(i).tangentIn, fresh.GetKnot(i).tangentIn, 1e-5f);
                ExpectNear(edited.GetKnot(i).tangentOut, fresh.GetKnot(i).tangentOut, 1e-5f);
            }
        };
        edited.Add(BezierKnot({1, -3, 8}), TangentMode::AutoSmooth);
        expectFreshlySmoothed("add");
        edited.Insert(0, BezierKnot({-5, 1, -2}), TangentMode::AutoSmooth);
        expectFreshlySmoothed("insert");
        // Moving a knot changes its neighbours' handles as well as its own, so all the knots are
        // compared.
        edited.SetKnot(2, BezierKnot({3, 3, 3}));
        expectFreshlySmoothed("set");
        // Removing an end gives an open spline a new end knot, while in a loop the knots on both
        // sides of the gap become neighbours.
        edited.RemoveAt(edited.Count() - 1);
        expectFreshlySmoothed("remove last");
        edited.RemoveAt(0);
        expectFreshlySmoothed("remove first");
    }
}

TEST_F(SplineTest, UpVectorBlendsTheKnotsUpsAcrossTheTangent) {
    Spline spline;
    spline.Add(BezierKnot({0, 0, 0}));
    spline.Add(BezierKnot({0, 0, 8}, {}, {}, engine::Quaternion::Euler(0, 0, 90)));  // rolled onto its side
    // Worked out from the rotation itself, so the test does not depend on which way a positive
    // roll turns. The roll is about z, the direction of travel, so this up is already square to
    // the tangent.
    const glm::vec3 endUp = engine::Quaternion::Euler(0, 0, 90) * glm::vec3(0, 1, 0);
    ExpectNear(spline.EvaluateUpVector(0.0f), glm::vec3(0, 1, 0), 1e-5f);
    ExpectNear(spline.EvaluateUpVector(1.0f), endUp, 1e-5f);
    // Halfway along, the two ups count equally, which puts the result at 45 degrees to both.
    ExpectNear(spline.EvaluateUpVector(0.5f), glm::normalize(glm::vec3(0, 1, 0) + endUp), 1e-4f);

    // Running straight down, world up cannot serve; the up is still a unit
    // vector across the tangent.
    const Spline drop = Through({{0, 10, 0}, {0, 0, 0}}, TangentMode::Linear);
    glm::vec3 position, tangent, up;
    drop.Evaluate(0.5f, position, tangent, up);
    // Many directions lie across a vertical tangent, so only the length and the right angle are
    // checked, not a particular up.
    EXPECT_NEAR(glm::length(up), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(up, tangent), 0.0f, 1e-5f);
}

TEST_F(SplineTest, RepeatedPointsAndLoneKnotsStayWellDefined) {
    // The first and third spans have no length, so the total is 0 + 4 + 0 + 4 = 8.
    const Spline repeated = Through({{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {4, 0, 4}}, TangentMode::Broken);
    EXPECT_NEAR(repeated.GetLength(), 8.0f, 1e-5f);
    // The samples include t = 0.5, which falls right on the repeated corner; a tangent taken from
    // a span without length would not have length 1.
    for (int i = 0; i <= 20; ++i) EXPECT_NEAR(glm::length(repeated.EvaluateTangent(i / 20.0f)), 1.0f, 1e-5f);
    // At the ends the direction comes from the nearest span that has a length, here the one along
    // +z.
    ExpectNear(repeated.EvaluateTangent(0.0f), glm::vec3(0, 0, 1), 1e-5f);
    ExpectNear(repeated.EvaluateTangent(1.0f), glm::vec3(1, 0, 0), 1e-5f);

    const Spline lone = Through({{1, 2, 3}}, TangentMode::AutoSmooth);
    ExpectNear(lone.EvaluatePosition(0.7f), glm::vec3(1, 2, 3), 0.0f);
    EXPECT_EQ(lone.GetLength(), 0.0f);
    // Repeated points and a single knot are valid input and must not be reported.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(SplineTest, BadRequestsAreLoggedAndHarmless) {
    Spline spline;
    // An empty spline answers with the origin and logs an error. It is the first of the five
    // counted below.
    ExpectNear(spline.EvaluatePosition(0.5f), glm::vec3(0), 0.0f);
    EXPECT_TRUE(engine::Debug::Contains("the spline has no knots", engine::LogLevel::Error));

    spline.Add(BezierKnot({1, 0, 0}));
    // Insert also accepts the position after the last knot, hence the range 0..1 in its message
    // with one knot; the calls that need an existing knot allow only 0..0.
    spline.Insert(5, BezierKnot({2, 0, 0}));
    spline.SetKnot(-1, BezierKnot({3, 0, 0}));
    spline.RemoveAt(1);
    EXPECT_EQ(spline.Count(), 1);
    ExpectNear(spline.GetKnot(3).position, glm::vec3(0), 0.0f);
    EXPECT_TRUE(engine::Debug::Contains("Spline.Insert: index 5 is outside 0..1", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Debug::Contains("Spline.GetKnot: knot index 3 is outside 0..0", engine::LogLevel::Error));
    // One error each from evaluating the empty spline and from the refused Insert, SetKnot,
    // RemoveAt and GetKnot.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 5);
    // A t that is not a number must still give the lone knot and not spread into the position.
    ExpectNear(spline.EvaluatePosition(std::nanf("")), glm::vec3(1, 0, 0), 0.0f);
}

}  // namespace
