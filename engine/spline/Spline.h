#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/BezierCurve.h"
#include "engine/spline/BezierKnot.h"
#include "engine/spline/TangentMode.h"

namespace engine {

// A chain of cubic Bézier spans through a list of knots, open or closed
// (a closed spline has one more span, from the last knot back to the first).
//
// Evaluation takes t normalised by arc length over the whole spline: t = 0 at
// the first knot, t = 1 at the last (back at the first when closed), and equal
// steps of t cover equal distances. Outside [0, 1] t is clamped on an open
// spline and wrapped on a closed one. The length table behind this is
// rebuilt lazily after any change.
//
// AutoSmooth knots get handles along the direction from the previous knot to
// the next, each a third of the distance to the neighbour on its side:
//     out = dir * |next - knot| / 3,   in = -dir * |knot - prev| / 3.
// The direction is Catmull-Rom's; the lengths follow the chord on each side
// (as a drawing program's smooth node does), so with uneven spacing the short
// side gets the short handle and the curve does not overshoot. An end knot of
// an open spline points its handles at its one neighbour, a third of the way.
class Spline {
public:
    Spline() = default;

    int Count() const { return static_cast<int>(knots_.size()); }
    bool closed() const { return closed_; }
    void SetClosed(bool closed);

    const std::vector<BezierKnot>& knots() const { return knots_; }
    // An out-of-range index logs an error; the getter then gives a default knot.
    const BezierKnot& GetKnot(int index) const;
    void SetKnot(int index, const BezierKnot& knot);

    void Add(const BezierKnot& knot, TangentMode mode = TangentMode::Broken);
    // index in [0, Count()].
    void Insert(int index, const BezierKnot& knot, TangentMode mode = TangentMode::Broken);
    void RemoveAt(int index);
    void Clear();

    TangentMode GetTangentMode(int index) const;
    void SetTangentMode(int index, TangentMode mode);
    void SetTangentMode(TangentMode mode);  // every knot

    int SegmentCount() const;
    BezierCurve GetCurve(int segment) const;  // in the spline's space
    float GetLength() const;

    glm::vec3 EvaluatePosition(float t) const;
    // Unit direction of travel.
    glm::vec3 EvaluateTangent(float t) const;
    // Unit up, perpendicular to the tangent: the knots' ups (their rotations'
    // +y) blended along the span.
    glm::vec3 EvaluateUpVector(float t) const;
    void Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const;

    // Changes with every edit and differs between splines edited apart (a
    // copy shares it until edited); lets users of the spline notice edits.
    std::uint64_t version() const { return version_; }

private:
    struct CurvePoint {
        int segment = 0;
        float s = 0.0f;
    };

    bool ValidIndex(int index, const char* operation) const;
    void Changed();
    void ApplyTangentModes();
    void ApplyTangentModesNear(int index);
    void ApplyTangentMode(int index);
    void ApplyAutoSmooth(int index);
    const BezierKnot* Neighbour(int index, int step) const;
    float NormalisedParameter(float t) const;
    CurvePoint Locate(float t) const;
    static float RefineWithin(const BezierCurve& curve, float from, float to, float s, float remaining);
    const std::vector<float>& LengthTable() const;
    glm::vec3 UpAt(const CurvePoint& point, const glm::vec3& tangent) const;
    bool ReportEmpty(const char* operation) const;

    std::vector<BezierKnot> knots_;
    std::vector<TangentMode> modes_;
    bool closed_ = false;
    std::uint64_t version_ = 0;

    // Cumulative arc length at kSamplesPerSegment even parameter steps of
    // every span; empty when stale.
    mutable std::vector<float> lengthTable_;
};

}  // namespace engine
