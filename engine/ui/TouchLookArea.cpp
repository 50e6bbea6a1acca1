/*
 * Tracks the one pointer that went down on the area and turns its drags into look events until it
 * lifts or the component is disabled.
 */
#include "engine/ui/TouchLookArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// pointerId_ is left out, so a copy made during a drag starts unheld.
TouchLookArea::TouchLookArea(const TouchLookArea& other)
    : Behaviour(other), PointerHandler(other), sensitivity_(other.sensitivity_), onLook_(other.onLook_) {}

void TouchLookArea::OnPointerDown(const PointerEventData& event) {
    if (pointerId_ == kNoPointer && CanvasGroup::AllowsInteraction(*gameObject())) pointerId_ = event.pointerId;
}

void TouchLookArea::OnDrag(const PointerEventData& event) {
    if (event.pointerId != pointerId_ || event.delta == glm::vec2(0.0f)) return;
    onLook_.Invoke(glm::vec2(event.delta.x, -event.delta.y) * sensitivity_);
}

void TouchLookArea::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId == pointerId_) pointerId_ = kNoPointer;
}

}  // namespace engine
