#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Settings for an element and everything below it: alpha multiplies the
// opacity of every graphic under it (nested groups multiply); interactable
// false makes the buttons, sliders and touch controls under it ignore
// pointers; blocksRaycasts false lets pointers pass through its graphics to
// whatever lies behind; a group faded to alpha 0 lets them through as well,
// so that an invisible layer never swallows taps. A disabled group has no
// effect.
class CanvasGroup final : public Behaviour<CanvasGroup> {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;  // settings only

    float alpha() const { return alpha_; }
    // Clamped to 0 .. 1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // What the enabled groups on object and its ancestors allow together.
    static float AlphaOf(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
