/*
 * Builds a clip from curves grouped into one track per transform path, plus a time-sorted list of
 * events. SetCurve finds or adds the track and stores the curve in the slot numbered by its
 * property. Unless SetLength has fixed the length, it is worked out from the curves on every call.
 * AddEvent checks against that length, so the curves or the length must be in place before the
 * events.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Both range tests rely on the enum listing each rotation group without gaps or strangers in
// between.
bool IsEuler(AnimatedProperty p) { return p >= AnimatedProperty::EulerX && p <= AnimatedProperty::EulerZ; }
bool IsQuaternion(AnimatedProperty p) { return p >= AnimatedProperty::RotationX && p <= AnimatedProperty::RotationW; }

}  // namespace

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name) {
    return std::make_shared<AnimationClip>(std::move(name));
}

float AnimationClip::length() const {
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    // Empty curve slots are skipped, and a clip without curves has length 0.
    for (const auto& track : tracks_)
        for (const auto& curve : track.curves)
            if (curve) end = std::max(end, curve->endTime());
    return end;
}

void AnimationClip::SetLength(float seconds) {
    if (seconds <= 0.0f) {
        Debug::LogError(fmt::format("Animation clip '{}': a length must be positive, not {}", name_, seconds));
        return;
    }
    length_ = seconds;
}

// The reference points into tracks_, so it holds only until the next new path is added.
TransformTrack& AnimationClip::TrackFor(const std::string& path) {
    for (auto& track : tracks_)
        if (track.path == path) return track;
    tracks_.push_back(TransformTrack{path, {}});
    return tracks_.back();
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    TransformTrack& track = TrackFor(path);
    if ((IsEuler(property) && track.animatesQuaternion()) || (IsQuaternion(property) && track.animatesEuler())) {
        Debug::LogError(fmt::format("Animation clip '{}': '{}' cannot mix Euler and quaternion rotation curves",
                                    name_, path));
        return;
    }
    track.curves[static_cast<int>(property)] = std::move(curve);
}

void AnimationClip::SetCurves(const std::string& path, AnimatedProperty first, AnimationCurve x, AnimationCurve y,
                              AnimationCurve z) {
    // The y and z properties are reached by counting on from first, so first must be the x value
    // of its group; with EulerX, y goes to EulerX + 1.
    const int base = static_cast<int>(first);
    SetCurve(path, first, std::move(x));
    SetCurve(path, static_cast<AnimatedProperty>(base + 1), std::move(y));
    SetCurve(path, static_cast<AnimatedProperty>(base + 2), std::move(z));
}

void AnimationClip::AddEvent(AnimationEvent animationEvent) {
    if (animationEvent.time < 0.0f || animationEvent.time > length()) {
        Debug::LogError(fmt::format("Animation clip '{}': event '{}' at {} lies outside the clip (0 to {})", name_,
                                    animationEvent.functionName, animationEvent.time, length()));
        return;
    }
    // upper_bound places the new event after those with the same time, so events at equal times
    // fire in the order they were added.
    const auto at = std::upper_bound(events_.begin(), events_.end(), animationEvent.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(animationEvent));
}

}  // namespace engine
