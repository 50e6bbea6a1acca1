#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RaycastResult.h"

namespace engine {

class Component;

// Finds the interface elements under a screen point: the enabled graphics
// that are raycast targets, on active objects, not under a canvas group that
// lets pointers through or is faded out entirely (alpha 0), whose shape
// holds the point. A graphic whose own colour is transparent still counts:
// that is how invisible touch areas are made.
class UIRaycaster {
public:
    // Every one, topmost first (higher canvases first, then later drawn first).
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);
    // The component that takes pointers for a hit: the first enabled pointer
    // handler on the hit object or its ancestors, up to its canvas; none if
    // there is none.
    static Component* HandlerFor(const RaycastResult& hit);
    // The handler of the topmost hit only: what lies on top takes the pointer
    // even without a handler (a panel's background shields the buttons behind it).
    static Component* HandlerAt(const glm::vec2& screenPoint);
};

}  // namespace engine
