/*
 * On waking, on enabling and on every update, Follow passes the touch-in-use flag to a canvas
 * group as alpha and interactability.
 */
#include "engine/ui/TouchOnlyGroup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void TouchOnlyGroup::Awake() {
    group_ = GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<CanvasGroup>();
    Follow();
}

void TouchOnlyGroup::Follow() {
    shown_ = Input::touchInUse();
    if (!group_) return;
    group_->SetAlpha(shown_ ? 1.0f : 0.0f);
    group_->SetInteractable(shown_);
}

}  // namespace engine
