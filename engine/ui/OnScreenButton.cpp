/*
 * Tracks the set of pointers holding the button and reports only the changes between none and
 * some.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The pointers are not copied, so a copy starts released.
OnScreenButton::OnScreenButton(const OnScreenButton& other)
    : Behaviour(other), PointerHandler(other), pressedTint_(other.pressedTint_), onPressedChanged_(other.onPressedChanged_) {}

void OnScreenButton::OnPointerDown(const PointerEventData& event) {
    if (!CanvasGroup::AllowsInteraction(*gameObject())) return;
    const bool wasPressed = isPressed();
    pointers_.insert(event.pointerId);
    if (!wasPressed) Changed();
}

void OnScreenButton::OnPointerUp(const PointerEventData& event) {
    // A pointer that was refused on its way down is not in the set, and its release does nothing.
    if (pointers_.erase(event.pointerId) > 0 && !isPressed()) Changed();
}

void OnScreenButton::OnDisable() {
    if (!isPressed()) return;
    // Emptied first, so that Changed reports false.
    pointers_.clear();
    Changed();
}

void OnScreenButton::Changed() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetTint(isPressed() ? pressedTint_ : glm::vec4(1.0f));
    onPressedChanged_.Invoke(isPressed());
}

}  // namespace engine
