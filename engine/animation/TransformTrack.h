#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"

namespace engine {

// The local placement values a clip can animate. A rotation is animated
// either by Euler angles in degrees (the engine's order: roll, then pitch,
// then yaw) or by quaternion components, not both on one transform.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    RotationX, RotationY, RotationZ, RotationW,
    ScaleX, ScaleY, ScaleZ,
};
inline constexpr int kAnimatedPropertyCount = 13;

// The curves of one clip for one transform, found by its path of child
// names below the animator's object ("" for the object itself,
// "Hips/Spine" for a grandchild). Values the track has no curve for keep
// the transform's own resting value.
struct TransformTrack {
    std::string path;
    std::array<std::optional<AnimationCurve>, kAnimatedPropertyCount> curves;

    const std::optional<AnimationCurve>& curve(AnimatedProperty p) const { return curves[static_cast<int>(p)]; }
    bool HasAny(AnimatedProperty first, AnimatedProperty last) const {
        for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
            if (curves[i]) return true;
        return false;
    }
    bool animatesPosition() const { return HasAny(AnimatedProperty::PositionX, AnimatedProperty::PositionZ); }
    bool animatesEuler() const { return HasAny(AnimatedProperty::EulerX, AnimatedProperty::EulerZ); }
    bool animatesQuaternion() const { return HasAny(AnimatedProperty::RotationX, AnimatedProperty::RotationW); }
    bool animatesRotation() const { return animatesEuler() || animatesQuaternion(); }
    bool animatesScale() const { return HasAny(AnimatedProperty::ScaleX, AnimatedProperty::ScaleZ); }
};

}  // namespace engine
