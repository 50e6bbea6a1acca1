/*
 * Passes a click on to the listeners only while the button is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && isActiveAndEnabled()) onClick_.Invoke();
}

}  // namespace engine
