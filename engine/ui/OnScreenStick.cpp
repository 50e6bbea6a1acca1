/*
 * Turns one pointer's position into a knob offset and a stick value. A press claims the stick,
 * drags and the release count only from that pointer, and both Follow and Release end in Show,
 * which moves the knob and tells listeners.
 */
#include "engine/ui/OnScreenStick.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The holding pointer and the value are left out: a copy starts released at (0, 0).
OnScreenStick::OnScreenStick(const OnScreenStick& other)
    : Behaviour(other),
      PointerHandler(other),
      knob_(other.knob_),
      movementRange_(other.movementRange_),
      onValueChanged_(other.onValueChanged_) {}

RectTransform* OnScreenStick::knob() const { return knob_.get(); }

void OnScreenStick::SetKnob(RectTransform* knob) { knob_ = knob; }

// The minimum of 1 keeps a zero range out of the division in Follow.
void OnScreenStick::SetMovementRange(float range) { movementRange_ = std::max(range, 1.0f); }

void OnScreenStick::OnPointerDown(const PointerEventData& event) {
    if (isHeld() || !CanvasGroup::AllowsInteraction(*gameObject())) return;
    pointerId_ = event.pointerId;
    Follow(event.position);
}

void OnScreenStick::OnDrag(const PointerEventData& event) {
    if (event.pointerId == pointerId_) Follow(event.position);
}

void OnScreenStick::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId == pointerId_) Release();
}

void OnScreenStick::OnDisable() {
    if (isHeld()) Release();
}

void OnScreenStick::Follow(const glm::vec2& position) {
    const Canvas* canvas = RectTransform::CanvasOf(*gameObject());
    const float rangePixels = movementRange_ * (canvas ? canvas->scaleFactor() : 1.0f);
    glm::vec2 offset = (position - RectTransform::ScreenRectOf(*gameObject()).center()) / rangePixels;
    // With range 100 and scale 2, a finger 300 pixels to the right gives 300 / 200 = 1.5, cut to
    // 1.
    if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
    Show(offset);
}

void OnScreenStick::Release() {
    // Cleared before Show, so listeners already find the stick not held.
    pointerId_ = kNoPointer;
    Show(glm::vec2(0.0f));
}

// offset: fractions of the range on screen axes (y down).
void OnScreenStick::Show(const glm::vec2& offset) {
    if (knob_) knob_->SetAnchoredPosition(offset * movementRange_);
    const glm::vec2 value(offset.x, -offset.y);
    // A finger moving further out along the same line may change nothing, and then no event is
    // sent.
    if (value == value_) return;
    value_ = value;
    onValueChanged_.Invoke(value_);
}

void OnScreenStick::RemapReferences(const CloneMap& map) { knob_ = map.Remap(knob_); }

}  // namespace engine
