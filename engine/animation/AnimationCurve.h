#pragma once

#include <vector>

#include "engine/animation/Keyframe.h"

namespace engine {

// A value over time given by keys: cubic Hermite segments between keys,
// held at the first and last key outside their span. Keys are kept in time
// order; an empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys through (time, value) points with slopes that pass smoothly
    // through each point (the slope between its neighbours). A looping
    // curve takes its end slopes across the seam, so that a cycle whose
    // last value equals its first repeats without a kink; otherwise the
    // ends are flat.
    struct Point {
        float time;
        float value;
    };
    static AnimationCurve Smooth(const std::vector<Point>& points, bool loop);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    // The time of the last key; 0 for an empty curve.
    float endTime() const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
