/*
 * Keeps a control's pointer state and turns it into a tint. Pointer events, enabling, disabling
 * and some setters change the state and end in RefreshTint, which works out the colour afresh.
 * Update does the same, which is how new colours, a new transition or a changed canvas group take
 * effect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Pressing pointers and hover are left out, so a copy made during a press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerHandler(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_),
      transition_(other.transition_) {}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_ ? targetGraphic_.get() : DefaultTargetGraphic(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    RefreshTint();
}

Graphic* Selectable::DefaultTargetGraphic() const { return GetComponent<Graphic>(); }

void Selectable::RefreshTint() const {
    Graphic* graphic = targetGraphic();
    // With transition None the graphic keeps the tint it last had.
    if (!graphic || transition_ != SelectableTransition::ColorTint) return;
    // The order sets the priority: a control pressed under the mouse shows the pressed colour, not
    // the highlighted one.
    if (!IsInteractable())
        graphic->SetTint(colors_.disabledColor);
    else if (isPressed())
        graphic->SetTint(colors_.pressedColor);
    else if (isHighlighted())
        graphic->SetTint(colors_.highlightedColor);
    else
        graphic->SetTint(colors_.normalColor);
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    // Dropped so that an earlier press or hover does not show when the control is enabled again.
    pressingPointers_.clear();
    hovered_ = false;
    RefreshTint();
}

void Selectable::Update() { RefreshTint(); }

void Selectable::OnPointerDown(const PointerEventData& event) {
    // Held by id, so with two fingers down, lifting one leaves the control pressed.
    pressingPointers_.insert(event.pointerId);
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    pressingPointers_.erase(event.pointerId);
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

void Selectable::RemapReferences(const CloneMap& map) { targetGraphic_ = map.Remap(targetGraphic_); }

}  // namespace engine
