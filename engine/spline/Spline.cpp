/*
 * Stores knots and tangent modes in two parallel arrays and evaluates the curve through them by
 * arc length. An edit first rewrites the handles its modes govern, then takes a new version and
 * drops the length table. Evaluation turns t into a distance, finds that distance in the table,
 * refines it to a parameter within one span, and reads position, direction and up there. The table
 * is refilled by the first call that needs it after an edit.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Enough for a length error well under 0.1 % on spans bent up to a half turn.
constexpr int kSamplesPerSegment = 32;

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Versions come from one counter so that two different splines never share one.
std::uint64_t NextVersion() {
    // Starts at 1 because 0 is the version of a spline that has not been edited.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
// An up perpendicular to a unit direction, for when the knots' ups give none.
glm::vec3 PerpendicularUp(const glm::vec3& direction) {
    // The reference must not be nearly parallel to the direction, or the cross product would
    // vanish. For direction (0, 1, 0) the reference is +z, right becomes (-1, 0, 0) and up comes
    // out as +z.
    const glm::vec3 reference = std::abs(direction.y) > 0.9f ? kForward : kUp;
    const glm::vec3 right = Vector3::Normalize(glm::cross(reference, direction));
    const glm::vec3 up = Vector3::Normalize(glm::cross(direction, right));
    return up == glm::vec3(0.0f) ? kUp : up;
}

}  // namespace

void Spline::SetClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    // Closing or opening changes which neighbours the end knots have, and so their automatic
    // handles.
    ApplyTangentModes();
    Changed();
}

const BezierKnot& Spline::GetKnot(int index) const {
    static const BezierKnot none;
    return ValidIndex(index, "GetKnot") ? knots_[index] : none;
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    if (!ValidIndex(index, "SetKnot")) return;
    knots_[index] = knot;
    // The mode still rules after the knot is replaced: except under Broken, handles passed in may
    // be overwritten here.
    ApplyTangentModesNear(index);
    Changed();
}

void Spline::Add(const BezierKnot& knot, TangentMode mode) {
    Insert(Count(), knot, mode);
}

void Spline::Insert(int index, const BezierKnot& knot, TangentMode mode) {
    if (index < 0 || index > Count()) {
        Debug::LogError(fmt::format("Spline.Insert: index {} is outside 0..{}", index, Count()));
        return;
    }
    // Both arrays change at the same index, since a knot and its mode are matched by position
    // alone.
    knots_.insert(knots_.begin() + index, knot);
    modes_.insert(modes_.begin() + index, mode);
    ApplyTangentModesNear(index);
    Changed();
}

void Spline::RemoveAt(int index) {
    if (!ValidIndex(index, "RemoveAt")) return;
    knots_.erase(knots_.begin() + index);
    modes_.erase(modes_.begin() + index);
    // After the erase, index names the knot that followed the removed one, so index - 1 and index
    // are the two that have just become neighbours.
    ApplyTangentModesNear(index);
    Changed();
}

void Spline::Clear() {
    knots_.clear();
    modes_.clear();
    Changed();
}

TangentMode Spline::GetTangentMode(int index) const {
    return ValidIndex(index, "GetTangentMode") ? modes_[index] : TangentMode::Broken;
}

void Spline::SetTangentMode(int index, TangentMode mode) {
    if (!ValidIndex(index, "SetTangentMode")) return;
    modes_[index] = mode;
    // Neighbours need no update, because their handles depend on this knot's position and not on
    // its mode.
    ApplyTangentMode(index);
    Changed();
}

void Spline::SetTangentMode(TangentMode mode) {
    std::fill(modes_.begin(), modes_.end(), mode);
    ApplyTangentModes();
    Changed();
}

int Spline::SegmentCount() const {
    // Four knots give three spans when open and four when closed; a single knot gives none even
    // when closed.
    if (Count() < 2) return 0;
    return closed_ ? Count() : Count() - 1;
}

BezierCurve Spline::GetCurve(int segment) const {
    if (segment < 0 || segment >= SegmentCount()) {
        Debug::LogError(fmt::format("Spline.GetCurve: segment {} is outside 0..{}", segment, SegmentCount() - 1));
        return {};
    }
    const BezierKnot& from = knots_[segment];
    // The modulo takes the closing span from the last knot back to knot 0.
    const BezierKnot& to = knots_[(segment + 1) % Count()];
    return {from.position, from.position + from.WorldTangentOut(), to.position + to.WorldTangentIn(), to.position};
}

float Spline::GetLength() const {
    return SegmentCount() == 0 ? 0.0f : LengthTable().back();
}

glm::vec3 Spline::EvaluatePosition(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return position;
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return tangent;
}

glm::vec3 Spline::EvaluateUpVector(float t) const {
    glm::vec3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return up;
}

void Spline::Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const {
    if (ReportEmpty("Evaluate")) {
        position = glm::vec3(0.0f);
        tangent = kForward;
        up = kUp;
        return;
    }
    // A lone knot has no curve to follow, so its own rotation supplies the frame for every t.
    if (SegmentCount() == 0) {
        const BezierKnot& only = knots_.front();
        position = only.position;
        tangent = only.rotation * kForward;
        up = only.rotation * kUp;
        return;
    }
    const CurvePoint point = Locate(t);
    const BezierCurve curve = GetCurve(point.segment);
    position = curve.Position(point.s);
    tangent = curve.Direction(point.s);
    // The direction is zero only on a span of zero length; the starting knot's forward then keeps
    // the tangent usable.
    if (tangent == glm::vec3(0.0f)) tangent = knots_[point.segment].rotation * kForward;
    up = UpAt(point, tangent);
}

bool Spline::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < Count()) return true;
    Debug::LogError(fmt::format("Spline.{}: knot index {} is outside 0..{}", operation, index, Count() - 1));
    return false;
}

void Spline::Changed() {
    // Must follow every edit of the knots or the closed flag, or evaluation would go on using
    // lengths of the old shape.
    version_ = NextVersion();
    lengthTable_.clear();
}

void Spline::ApplyTangentModes() {
    for (int i = 0; i < Count(); ++i) ApplyTangentMode(i);
}

// Automatic handles depend on the neighbours' positions only, so an edit at
// index touches the handles of index - 1 .. index + 1 (wrapping when closed).
void Spline::ApplyTangentModesNear(int index) {
    for (int i = index - 1; i <= index + 1; ++i) {
        // Adding Count() before the modulo keeps the operand from going negative: with five knots,
        // -1 becomes 4. A short closed spline may visit a knot twice, which gives the same handles
        // again.
        const int wrapped = closed_ && Count() > 0 ? (i + Count()) % Count() : i;
        if (wrapped >= 0 && wrapped < Count()) ApplyTangentMode(wrapped);
    }
}

void Spline::ApplyTangentMode(int index) {
    BezierKnot& knot = knots_[index];
    switch (modes_[index]) {
        case TangentMode::Broken: break;
        // The outgoing handle leads; whatever the incoming one held is replaced.
        case TangentMode::Mirrored: knot.tangentIn = -knot.tangentOut; break;
        case TangentMode::Linear: knot.tangentIn = knot.tangentOut = glm::vec3(0.0f); break;
        case TangentMode::AutoSmooth: ApplyAutoSmooth(index); break;
    }
}

// Works out both handles in the spline's space, then turns them into the knot's frame. For knots
// at x = 0, 3 and 9, the middle one gets out = +2 and in = -1 along x.
void Spline::ApplyAutoSmooth(int index) {
    BezierKnot& knot = knots_[index];
    const BezierKnot* previous = Neighbour(index, -1);
    const BezierKnot* next = Neighbour(index, +1);
    glm::vec3 in(0.0f), out(0.0f);
    if (previous && next) {
        glm::vec3 direction = Vector3::Normalize(next->position - previous->position);
        // Both neighbours can share a position, as in a closed spline of two knots where they are
        // the same knot; the handles then aim at the next one.
        if (direction == glm::vec3(0.0f)) direction = Vector3::Normalize(next->position - knot.position);
        out = direction * (glm::distance(knot.position, next->position) / 3.0f);
        in = -direction * (glm::distance(knot.position, previous->position) / 3.0f);
    } else if (next) {
        out = (next->position - knot.position) / 3.0f;
        in = -out;
    } else if (previous) {
        in = (previous->position - knot.position) / 3.0f;
        out = -in;
    }
    // Handles are stored relative to the knot's rotation, so the inverse here cancels the turn
    // that WorldTangentIn and WorldTangentOut apply.
    const glm::quat toKnot = glm::inverse(knot.rotation);
    knot.tangentIn = toKnot * in;
    knot.tangentOut = toKnot * out;
}

const BezierKnot* Spline::Neighbour(int index, int step) const {
    int other = index + step;
    if (closed_) other = (other + Count()) % Count();
    // Null marks the open end of a spline, and also a lone closed knot, which would otherwise wrap
    // round to itself.
    if (other < 0 || other >= Count() || other == index) return nullptr;
    return &knots_[other];
}

float Spline::NormalisedParameter(float t) const {
    if (!std::isfinite(t)) return 0.0f;
    // Exactly 1 is left alone so that it means the end of the loop; 1.25 becomes 0.25 and -0.25
    // becomes 0.75.
    if (closed_ && (t < 0.0f || t > 1.0f)) return t - std::floor(t);
    return Mathf::Clamp01(t);
}

Spline::CurvePoint Spline::Locate(float t) const {
    const std::vector<float>& table = LengthTable();
    const float distance = NormalisedParameter(t) * table.back();
    // The last sample that still has a successor. At the full length upper_bound returns the end
    // of the table, and the clamp brings the sample back to this one.
    const int last = static_cast<int>(table.size()) - 2;
    const int sample = std::clamp(
        static_cast<int>(std::upper_bound(table.begin(), table.end(), distance) - table.begin()) - 1, 0, last);
    const float step = table[sample + 1] - table[sample];
    const float fraction = step > 0.0f ? std::clamp((distance - table[sample]) / step, 0.0f, 1.0f) : 0.0f;
    // Samples run on across spans: sample 40 lies in span 1, at parameter 8/32 = 0.25.
    const int segment = sample / kSamplesPerSegment;
    const float from = static_cast<float>(sample % kSamplesPerSegment) / kSamplesPerSegment;
    const float to = from + 1.0f / kSamplesPerSegment;
    const float guess = from + fraction / kSamplesPerSegment;
    return {segment, RefineWithin(GetCurve(segment), from, to, guess, distance - table[sample])};
}

// The table is linear between samples, but the speed along a span is not
// (with zero handles it falls to nothing at the knots), so the guess is
// refined: Newton steps on the chord from the sample, which is how the table
// measured the length too.
float Spline::RefineWithin(const BezierCurve& curve, float from, float to, float s, float remaining) {
    constexpr int kSteps = 4;
    const glm::vec3 start = curve.Position(from);
    for (int i = 0; i < kSteps; ++i) {
        const glm::vec3 chord = curve.Position(s) - start;
        const float length = glm::length(chord);
        const float error = length - remaining;
        if (std::abs(error) <= 1e-6f * (1.0f + remaining)) break;
        // The rate at which the chord grows with s. At zero length the chord has no direction, so
        // the plain speed stands in.
        const float slope = length > 0.0f ? glm::dot(curve.Derivative(s), chord) / length : glm::length(curve.Derivative(s));
        // Written as a negation so that a NaN slope stops the loop as well.
        if (!(slope > 0.0f)) break;
        // Clamping keeps a long step inside the sample interval that Locate chose.
        s = std::clamp(s - error / slope, from, to);
    }
    return s;
}

const std::vector<float>& Spline::LengthTable() const {
    if (!lengthTable_.empty()) return lengthTable_;
    // One entry per step plus the leading zero: three spans make 97 entries.
    lengthTable_.reserve(static_cast<size_t>(SegmentCount()) * kSamplesPerSegment + 1);
    lengthTable_.push_back(0.0f);
    // The total is not reset between spans, so the last entry is the length of the whole spline.
    float total = 0.0f;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const BezierCurve curve = GetCurve(segment);
        glm::vec3 previous = curve.p0;
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const glm::vec3 point = curve.Position(static_cast<float>(k) / kSamplesPerSegment);
            total += glm::distance(previous, point);
            lengthTable_.push_back(total);
            previous = point;
        }
    }
    return lengthTable_;
}

glm::vec3 Spline::UpAt(const CurvePoint& point, const glm::vec3& tangent) const {
    const BezierKnot& from = knots_[point.segment];
    const BezierKnot& to = knots_[(point.segment + 1) % Count()];
    const glm::vec3 blended = glm::mix(from.rotation * kUp, to.rotation * kUp, point.s);
    // Removing the part along the tangent makes the up perpendicular. Nothing is left when
    // opposite knot ups cancel halfway or the blend lies along the tangent, hence the fallback.
    const glm::vec3 up = Vector3::Normalize(blended - tangent * glm::dot(blended, tangent));
    return up == glm::vec3(0.0f) ? PerpendicularUp(tangent) : up;
}

bool Spline::ReportEmpty(const char* operation) const {
    if (!knots_.empty()) return false;
    Debug::LogError(fmt::format("Spline.{}: the spline has no knots", operation));
    return true;
}

}  // namespace engine
