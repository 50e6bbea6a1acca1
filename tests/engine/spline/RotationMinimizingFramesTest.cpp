/*
 * Checks that frames carried along a spline keep a unit up vector square to the tangent and do not
 * spin about it. The helix compares the measured turn with a known torsion, the closed loop checks
 * that the ends are made to meet, and the zigzag tries corners and a repeated point.
 * ExpectOrthonormalAndUntwisted holds the rules these three share.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/spline/RotationMinimizingFrames.h"
#include "engine/spline/Spline.h"
#include "SplineTestSupport.h"

using engine::CurveFrame;
using engine::RotationMinimizingFrames;
using engine::Spline;
using engine::TangentMode;

namespace {

// Signed angle from a to b about a unit axis, in radians from -pi to pi; a and b should be square
// to the axis. From +x to +y about +z it gives atan2(1, 0), a quarter turn.
float AngleAbout(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
    return std::atan2(glm::dot(glm::cross(a, b), axis), glm::dot(a, b));
}

float AngleBetweenDegrees(const glm::vec3& a, const glm::vec3& b) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN,
    // hence the clamp.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

// A frame that is only carried along turns its up by no more than its
// tangent turns, plus any deliberate spin (extraDegrees per step).
void ExpectOrthonormalAndUntwisted(const std::vector<CurveFrame>& frames, float extraDegrees) {
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(frames[i].up), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(frames[i].up, frames[i].tangent), 0.0f, 1e-4f);
        // The first frame has no neighbour to compare with.
        if (i == 0) continue;
        const float tangentTurn = AngleBetweenDegrees(frames[i - 1].tangent, frames[i].tangent);
        EXPECT_LE(AngleBetweenDegrees(frames[i - 1].up, frames[i].up), tangentTurn + extraDegrees + 0.05f);
    }
}

TEST(RotationMinimizingFrames, HelixFrameTurnsAgainstFrenetAtTheTorsionRate) {
    // A frame that does not spin about the tangent still turns against the
    // helix's Frenet frame (whose normal points at the axis) at the rate of
    // the torsion; a frame held to world up would not turn at all.
    const Helix helix;
    const Spline spline = helix.MakeSpline(TangentMode::AutoSmooth);
    const std::vector<CurveFrame> frames = RotationMinimizingFrames::Along(spline, 0.0f, 1.0f, 800);
    ExpectOrthonormalAndUntwisted(frames, 0.0f);

    std::vector<float> turn;
    float previous = 0.0f, unwrapped = 0.0f;
    for (size_t i = 0; i < frames.size(); ++i) {
        const CurveFrame& f = frames[i];
        // The helix winds round the y axis, so dropping y from the position and negating the rest
        // points at the axis.
        const glm::vec3 towardAxis = glm::normalize(glm::vec3(-f.position.x, 0.0f, -f.position.z));
        const float angle = AngleAbout(towardAxis, f.up, f.tangent);
        // Angles jump at pi, so each step is brought back to its shortest form before it is added:
        // from 3.1 to -3.1 counts as about +0.08, not -6.2. This needs less than half a turn per
        // step.
        if (i > 0) unwrapped += std::remainder(angle - previous, 2.0f * engine::Mathf::PI);
        previous = angle;
        turn.push_back(unwrapped);
    }
    const float length = frames.back().distance;
    const float rate = turn.back() / length;
    // Only the size of the rate is compared, not its direction.
    EXPECT_NEAR(std::abs(rate), helix.Torsion(), helix.Torsion() * 0.03f);
    // The total could be right with an uneven turn, so each frame must also lie on the straight
    // line of turn over distance.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(turn[i], rate * frames[i].distance, 0.03f) << i;
}

TEST(RotationMinimizingFrames, StartsFromTheSplinesUp) {
    const Spline spline = Helix().MakeSpline(TangentMode::AutoSmooth);
    const std::vector<CurveFrame> frames = RotationMinimizingFrames::Along(spline, 0.25f, 0.5f, 10);
    ExpectNear(frames.front().up, spline.EvaluateUpVector(0.25f), 1e-5f);
    ExpectNear(frames.back().position, spline.EvaluatePosition(0.5f), 1e-4f);
    // Distance counts from the start of the range, and a quarter of the parameter is a quarter of
    // the length.
    EXPECT_NEAR(frames.back().distance, spline.GetLength() * 0.25f, 1e-3f);
}

TEST(RotationMinimizingFrames, ClosedLoopEndsMeet) {
    // A lopsided loop in space: carried round it, a frame comes back turned.
    Spline loop;
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(4, 4, 0), glm::vec3(6, -2, 3), glm::vec3(3, 5, 6),
                        glm::vec3(-1, -3, 5), glm::vec3(-2, 3, 2)})
        loop.Add(engine::BezierKnot(p), TangentMode::AutoSmooth);
    loop.SetClosed(true);

    // Stopping just short of 1 keeps the ends from being joined, which shows the natural mismatch.
    const std::vector<CurveFrame> open = RotationMinimizingFrames::Along(loop, 0.0f, 0.999f, 400);
    const float mismatch = AngleBetweenDegrees(open.front().up, open.back().up);
    ASSERT_GT(mismatch, 5.0f) << "the loop must show a turn";

    const std::vector<CurveFrame> closed = RotationMinimizingFrames::Along(loop, 0.0f, 1.0f, 400);
    ExpectNear(closed.back().up, closed.front().up, 1e-3f);
    // The correction is spread over the 399 steps between 400 frames: a mismatch of 39.9 degrees
    // would allow 0.1 degrees more per step.
    ExpectOrthonormalAndUntwisted(closed, mismatch / 399.0f);
}

TEST(RotationMinimizingFrames, SharpCornersOfAPolylineKeepAValidFrame) {
    Spline zigzag;
    // The last two points are the same, giving a segment of no length and so no direction of its
    // own.
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 5), glm::vec3(5, 0, 5), glm::vec3(5, -5, 5), glm::vec3(5, -5, 5)})
        zigzag.Add(engine::BezierKnot(p));
    const std::vector<CurveFrame> frames = RotationMinimizingFrames::Along(zigzag, 0.0f, 1.0f, 61);
    ExpectOrthonormalAndUntwisted(frames, 0.0f);
}

}  // namespace
