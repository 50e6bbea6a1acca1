#pragma once

#include <memory>

namespace engine {
class AnimationClip;
class AnimatorController;
}

// The character's clips and its animator controller, in the usual
// third-person setup: a locomotion blend tree on "Speed" (idle, walk, run)
// played at "MotionSpeed", a jump that starts on "Jump", a fall on
// "FreeFall", and a landing back to locomotion on "Grounded".
//
// Walk and Run fire "OnFootstep" as each foot touches down (intParameter 0
// for the left foot, 1 for the right); JumpLand fires "OnLand" just after
// touch-down. Every event carries its clip's blend weight.
class CharacterAnimations {
public:
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kMotionSpeed = "MotionSpeed";
    static constexpr const char* kGrounded = "Grounded";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kFreeFall = "FreeFall";

    static constexpr const char* kLocomotion = "Locomotion";
    static constexpr const char* kJumpStart = "JumpStart";
    static constexpr const char* kInAir = "InAir";
    static constexpr const char* kJumpLand = "JumpLand";

    static constexpr const char* kFootstepEvent = "OnFootstep";
    static constexpr const char* kLandEvent = "OnLand";

    // Blend thresholds of the locomotion tree, in world units per second.
    static constexpr float kIdleSpeed = 0.0f;
    static constexpr float kWalkSpeed = 2.0f;
    static constexpr float kRunSpeed = 5.335f;

    // Each call makes a new clip.
    static std::shared_ptr<engine::AnimationClip> Idle();
    static std::shared_ptr<engine::AnimationClip> Walk();
    static std::shared_ptr<engine::AnimationClip> Run();
    static std::shared_ptr<engine::AnimationClip> JumpStart();
    static std::shared_ptr<engine::AnimationClip> InAir();
    static std::shared_ptr<engine::AnimationClip> JumpLand();

    static std::shared_ptr<engine::AnimatorController> CreateController();
    // The one controller all characters share, made on first use.
    static const std::shared_ptr<const engine::AnimatorController>& Controller();
};
