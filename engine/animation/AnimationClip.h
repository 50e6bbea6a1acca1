#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/TransformTrack.h"

namespace engine {

// Keyframed local placements of transforms below an animator's object, and
// events at times. Shared by pointer between controllers and animators;
// build it completely before handing it to a controller.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = "New Animation");
    static std::shared_ptr<AnimationClip> Create(std::string name);

    const std::string& name() const { return name_; }

    // A looping clip starts over at its end; one that does not holds its
    // last pose.
    bool isLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    // The set length, or else the time of the last key of any curve.
    float length() const;
    void SetLength(float seconds);

    // Replaces the curve of one value of the transform at path. Refused
    // (with an error) when it would mix Euler and quaternion rotation curves
    // on one transform.
    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    // Convenience for the three Euler angles (degrees) or the three position
    // or scale values: first names the x value of the group.
    void SetCurves(const std::string& path, AnimatedProperty first, AnimationCurve x, AnimationCurve y,
                   AnimationCurve z);
    const std::vector<TransformTrack>& tracks() const { return tracks_; }

    // Events are kept in time order; one outside [0, length] is refused
    // with an error.
    void AddEvent(AnimationEvent animationEvent);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    TransformTrack& TrackFor(const std::string& path);

    std::string name_;
    bool looping_ = false;
    float length_ = -1.0f;  // negative: from the keys
    std::vector<TransformTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
