/*
 * Turns each step's touching pairs into exit, enter and stay callbacks by comparing them, sorted,
 * with the pairs kept from the step before. Update stores the new set before it calls anything, so
 * a callback that reaches Forget edits the set the remaining notifications are checked against.
 * Exits that Forget produces during a callback are held until the outermost Notify has finished
 * its round.
 */
#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The live components of an object, taken before any callback runs: a
// callback may add, remove or destroy components.
void AddTargets(GameObject* object, Collider* argument, std::vector<std::pair<Ref<Component>, Ref<Collider>>>& out) {
    if (!object || !object->IsAlive()) return;
    for (auto& c : object->components()) out.emplace_back(c.get(), argument);
}

}  // namespace

void TriggerTracker::Notify(const Contact& contact, Callback callback, bool onlyWhileCurrent) {
    // An earlier callback of the same step may have ended this contact through Forget; its enter
    // or stay is then dropped.
    if (onlyWhileCurrent && !IsCurrent(contact)) return;
    if (!contact.trigger || !contact.other) return;
    std::vector<std::pair<Ref<Component>, Ref<Collider>>> targets;
    AddTargets(contact.trigger->gameObject(), contact.other.get(), targets);
    AddTargets(contact.other->gameObject(), contact.trigger.get(), targets);
    ++notifying_;
    for (auto& [component, argument] : targets)
        if (component && argument) (component.get()->*callback)(argument.get());
    // Rounds can nest when a callback leads to another Notify, so only the outermost one releases
    // the held exits.
    if (--notifying_ == 0) NotifyHeldExits();
}

void TriggerTracker::NotifyHeldExits() {
    while (!heldExits_.empty()) {
        // Moved out first, because an exit callback may reach Forget, which appends to the member
        // while this list is walked.
        const std::vector<Contact> exits = std::move(heldExits_);
        heldExits_.clear();
        for (const Contact& c : exits) Notify(c, &Component::OnTriggerExit, false);
    }
}

bool TriggerTracker::IsCurrent(const Contact& contact) const {
    return std::binary_search(current_.begin(), current_.end(), contact);
}

void TriggerTracker::Update(std::vector<Touch> touches) {
    std::vector<Contact> next;
    next.reserve(touches.size());
    for (const Touch& t : touches) next.push_back({t.trigger->InstanceId(), t.other->InstanceId(), t.trigger, t.other});
    std::sort(next.begin(), next.end());
    // Equal means the same ids in the same roles: two (3, 7) entries collapse into one, while (7,
    // 3) stays a contact of its own.
    const auto same = [](const Contact& a, const Contact& b) { return !(a < b) && !(b < a); };
    next.erase(std::unique(next.begin(), next.end(), same), next.end());

    std::vector<Contact> left, entered, stayed;
    std::set_difference(current_.begin(), current_.end(), next.begin(), next.end(), std::back_inserter(left));
    std::set_difference(next.begin(), next.end(), current_.begin(), current_.end(), std::back_inserter(entered));
    std::set_intersection(next.begin(), next.end(), current_.begin(), current_.end(), std::back_inserter(stayed));
    current_ = std::move(next);

    // These contacts have just left current_, so checking them against it would drop every exit.
    for (const Contact& c : left) Notify(c, &Component::OnTriggerExit, false);
    for (const Contact& c : entered) Notify(c, &Component::OnTriggerEnter, true);
    for (const Contact& c : stayed) Notify(c, &Component::OnTriggerStay, true);
}

void TriggerTracker::Forget(const Collider* collider) {
    const std::uint64_t id = collider->InstanceId();
    std::vector<Contact> ended;
    std::erase_if(current_, [&](const Contact& c) {
        const bool involved = c.triggerId == id || c.otherId == id;
        if (involved) ended.push_back(c);
        return involved;
    });
    // Ended by a callback: the callback in progress reaches all its
    // components first, so none hears of the exit before the entry.
    heldExits_.insert(heldExits_.end(), ended.begin(), ended.end());
    if (notifying_ == 0) NotifyHeldExits();
}

}  // namespace engine
