#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

// The trigger contacts of the last physics step. Each step it is told which
// pairs touch now, and calls the left, entered and stayed-in callbacks, in
// that order, on all components of both objects of each pair.
class TriggerTracker {
public:
    struct Touch {
        Collider* trigger;
        Collider* other;
    };

    void Update(std::vector<Touch> touches);
    // A collider leaving the physics world ends its contacts now, with their
    // left callbacks (so the other side still gets a live collider); when a
    // trigger callback made it leave, right after that callback's round.
    void Forget(const Collider* collider);
    // Drops every contact without callbacks.
    void Clear() { current_.clear(); }

private:
    struct Contact {
        std::uint64_t triggerId;
        std::uint64_t otherId;
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool operator<(const Contact& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
        }
    };
    using Callback = void (Component::*)(Collider*);

    bool IsCurrent(const Contact& contact) const;
    // Calls the callback on the components of the trigger's object (with the
    // other collider), then on those of the other's object (with the trigger).
    void Notify(const Contact& contact, Callback callback, bool onlyWhileCurrent);
    void NotifyHeldExits();

    std::vector<Contact> current_;  // sorted
    std::vector<Contact> heldExits_;
    int notifying_ = 0;
};

}  // namespace engine
