#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// What an interface component implements to take pointers (besides being a
// Component). A pointer going down on a raycast target goes to the nearest
// handler on the target's object or above it; that handler then follows the
// pointer until it goes up: every move is a drag, the release an up, and a
// release over the same handler a click as well. The mouse also reports
// entering and leaving (hover); fingers do not.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) {}
    virtual void OnPointerUp(const PointerEventData& event) {}
    virtual void OnPointerClick(const PointerEventData& event) {}
    virtual void OnPointerEnter(const PointerEventData& event) {}
    virtual void OnPointerExit(const PointerEventData& event) {}
};

}  // namespace engine
