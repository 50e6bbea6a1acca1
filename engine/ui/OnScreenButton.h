#pragma once

#include <set>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A hold-down button for touch screens (jump, run): pressed from the moment
// a finger goes down on it until the last finger on it lifts, wherever the
// finger has moved to, or until the button is hidden. onPressedChanged hears
// true and false. While pressed, the graphic on its object is tinted
// pressedTint.
class OnScreenButton final : public Behaviour<OnScreenButton>, public PointerHandler {
public:
    OnScreenButton() = default;
    OnScreenButton(const OnScreenButton& other);  // settings and listeners

    bool isPressed() const { return !pointers_.empty(); }
    UIEvent<bool>& onPressedChanged() { return onPressedChanged_; }
    const glm::vec4& pressedTint() const { return pressedTint_; }
    void SetPressedTint(const glm::vec4& tint) { pressedTint_ = tint; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override;

private:
    void Changed();

    std::set<int> pointers_;
    glm::vec4 pressedTint_{0.75f, 0.75f, 0.75f, 1.0f};
    UIEvent<bool> onPressedChanged_;
};

}  // namespace engine
