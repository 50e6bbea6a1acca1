#pragma once

#include <string>

namespace engine {
class Animator;
class GameObject;
}

// The player's figure: a friendly stylised swimmer (swim cap, goggles,
// one-piece suit) about 1.8 units tall, its feet at its object's origin,
// facing +z. Its joints form a transform hierarchy below the root; the
// root carries the Animator playing CharacterAnimations' controller.
class CharacterFigure {
public:
    static constexpr float kHeight = 1.8f;
    static constexpr float kHipsHeight = 0.95f;

    // Paths of the animated joints below the root.
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kSpine = "Hips/Spine";
    static constexpr const char* kHead = "Hips/Spine/Head";
    static constexpr const char* kUpperArmLeft = "Hips/Spine/UpperArm.L";
    static constexpr const char* kLowerArmLeft = "Hips/Spine/UpperArm.L/LowerArm.L";
    static constexpr const char* kUpperArmRight = "Hips/Spine/UpperArm.R";
    static constexpr const char* kLowerArmRight = "Hips/Spine/UpperArm.R/LowerArm.R";
    static constexpr const char* kUpperLegLeft = "Hips/UpperLeg.L";
    static constexpr const char* kLowerLegLeft = "Hips/UpperLeg.L/LowerLeg.L";
    static constexpr const char* kFootLeft = "Hips/UpperLeg.L/LowerLeg.L/Foot.L";
    static constexpr const char* kUpperLegRight = "Hips/UpperLeg.R";
    static constexpr const char* kLowerLegRight = "Hips/UpperLeg.R/LowerLeg.R";
    static constexpr const char* kFootRight = "Hips/UpperLeg.R/LowerLeg.R/Foot.R";

    // A template holding just the figure.
    static engine::GameObject* CreateTemplate(const std::string& name = "Character");
    // Builds the figure below root and gives root the Animator (so that the
    // animation events reach root's own components); returns the animator.
    static engine::Animator* Build(engine::GameObject* root);
};
