#include "engine/ui/internal/PointerRouter.h"

#include <utility>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/internal/UIRaycaster.h"

namespace engine {
namespace {

PointerHandler* AsHandler(const Ref<Component>& component) {
    return component && component->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
}

}  // namespace

PointerEventData PointerRouter::EventFor(int pointerId, const Pointer& pointer, const glm::vec2& position) {
    PointerEventData event;
    event.pointerId = pointerId;
    event.position = position;
    event.delta = position - pointer.position;
    event.pressPosition = pointer.down ? pointer.pressPosition : position;
    return event;
}

void PointerRouter::Hover(int pointerId, Pointer& pointer, const PointerEventData& event) {
    if (pointerId != PointerEventData::kMousePointerId) return;
    const Ref<Component> now = UIRaycaster::HandlerAt(event.position);
    if (now == pointer.hovered) return;
    if (PointerHandler* left = AsHandler(pointer.hovered)) left->OnPointerExit(event);
    pointer.hovered = now;
    if (PointerHandler* entered = AsHandler(now)) entered->OnPointerEnter(event);
}

void PointerRouter::Down(int pointerId, const glm::vec2& position) {
    Pointer& pointer = pointers_[pointerId];
    if (pointer.down) Up(pointerId, pointer.position);  // a lost release: end the old press first
    PointerEventData event = EventFor(pointerId, pointer, position);
    event.pressPosition = position;
    Hover(pointerId, pointer, event);
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.down = true;
    pointer.pressed = UIRaycaster::HandlerAt(position);
    if (PointerHandler* handler = AsHandler(pointer.pressed)) handler->OnPointerDown(event);
}

void PointerRouter::Move(int pointerId, const glm::vec2& position) {
    Pointer& pointer = pointers_[pointerId];
    if (position == pointer.position && pointer.down) return;
    const PointerEventData event = EventFor(pointerId, pointer, position);
    pointer.position = position;
    Hover(pointerId, pointer, event);
    if (!pointer.down) return;
    if (PointerHandler* handler = AsHandler(pointer.pressed)) handler->OnDrag(event);
}

void PointerRouter::Up(int pointerId, const glm::vec2& position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& pointer = it->second;
    const PointerEventData event = EventFor(pointerId, pointer, position);
    pointer.position = position;
    pointer.down = false;
    const Ref<Component> pressed = std::exchange(pointer.pressed, nullptr);
    if (PointerHandler* handler = AsHandler(pressed)) {
        handler->OnPointerUp(event);
        if (pressed == UIRaycaster::HandlerAt(position))
            if (PointerHandler* still = AsHandler(pressed)) still->OnPointerClick(event);
    }
    // The handlers may have sent pointers of their own: look the pointer up again.
    if (pointerId != PointerEventData::kMousePointerId)
        pointers_.erase(pointerId);  // a finger that lifts is gone
    else if (auto mouse = pointers_.find(pointerId); mouse != pointers_.end())
        Hover(pointerId, mouse->second, event);
}

bool PointerRouter::IsCaptured(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down && AsHandler(it->second.pressed) != nullptr;
}

bool PointerRouter::IsDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

}  // namespace engine
