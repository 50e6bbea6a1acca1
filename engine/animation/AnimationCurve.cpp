/*
 * Turns keys into a continuous value over time. The constructor sorts the keys, and Evaluate
 * relies on that order for its binary search. Smooth computes a slope for each inner point, and
 * for the two ends when looping, then builds the curve through the same constructor.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(float fromTime, float fromValue, float toTime, float toValue) {
    const float span = toTime - fromTime;
    // Two points at the same time give a flat slope instead of a division by zero.
    return span > 0.0f ? (toValue - fromValue) / span : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in their given order, so a pair at one time forms a
    // step: between the first and last key times, Evaluate at that time reads the later key.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Smooth(const std::vector<Point>& points, bool loop) {
    std::vector<Point> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
    const size_t n = sorted.size();
    std::vector<Keyframe> keys(n);
    for (size_t i = 0; i < n; ++i) {
        keys[i].time = sorted[i].time;
        keys[i].value = sorted[i].value;
        if (i > 0 && i + 1 < n) {
            // For points (0, 0), (1, 2), (2, 2) the middle slope is (2 - 0) / (2 - 0) = 1.
            const float slope = Slope(sorted[i - 1].time, sorted[i - 1].value, sorted[i + 1].time, sorted[i + 1].value);
            keys[i].inTangent = keys[i].outTangent = slope;
        }
    }
    if (loop && n >= 3) {
        // The seam: the key before the last stands in for the one before the first.
        const Point& before = sorted[n - 2];
        const Point& after = sorted[1];
        // The span adds the last gap to the first. For (0, 0), (1, 2), (3, -2), (4, 0) it is 1 + 1
        // = 2, so both ends get slope (2 - -2) / 2 = 2.
        const float span = (sorted[n - 1].time - before.time) + (after.time - sorted[0].time);
        const float slope = span > 0.0f ? (after.value - before.value) / span : 0.0f;
        keys.front().inTangent = keys.front().outTangent = slope;
        keys.back().inTangent = keys.back().outTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

// With one key, Evaluate returns value at any time; endTime is 0, so a constant does not lengthen
// a clip.
AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({Keyframe{0.0f, value, 0.0f, 0.0f}}); }

float AnimationCurve::endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two end checks above guarantee a key on either side here, so next - 1 and next are both
    // valid.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor span. From (0, 0)
    // to (2, 4) at time 1, flat tangents give 2; an outgoing slope of 4 on the first key adds
    // 0.125 * 2 * 4 = 1, giving 3.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
