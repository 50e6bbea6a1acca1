/*
 * Handles the side of a component that depends on its owner and on the running engine. Without an
 * owner, the lookups give null, an empty tag or false. SetEnabled shares enabledCalled_ with
 * GameObject's waking and destroying code, so OnEnable and OnDisable alternate whichever side
 * triggers them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; GameObject reads enabled_ when it wakes the component
    // and calls OnEnable then.
    if (!awoken_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so a SetEnabled call inside OnEnable already sees the new
        // state.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::StartCoroutine(Routine routine) {
    // Like a call on a destroyed or inactive object: the routine never runs.
    if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    ranRoutines_ = true;
    Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopAllCoroutines() {
    if (ranRoutines_ && Engine::Exists()) Engine::Current().routines().StopAll(this);
}

int Component::RunningCoroutineCount() const {
    return Engine::Exists() ? Engine::Current().routines().CountFor(this) : 0;
}

}  // namespace engine
