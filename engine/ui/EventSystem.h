#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Pointers and the interface. Screen points are pixels of the frame with
// the origin at the top-left corner, x to the right and y downwards (SDL's
// mouse convention, scaled from window points to pixels). The mouse is
// pointer -1 (PointerEventData::kMousePointerId), fingers 0, 1, ... while
// they touch. The window's events arrive through the UISystem; the
// Simulate calls send the same events from code (tests, tools, replays).
class EventSystem {
public:
    // Every raycast target under the point, topmost first: enabled graphics
    // on active objects, not under a canvas group that lets pointers
    // through or has faded to alpha 0. Works without a UISystem.
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);
    static bool IsPointerOverUI(const glm::vec2& screenPoint);
    // The pointer is down on an interface element that took it (a button, a
    // stick): the game should not also read it as a look or a shot.
    static bool IsPointerCaptured(int pointerId);

    static void SimulatePointerDown(int pointerId, const glm::vec2& screenPoint);
    static void SimulatePointerMove(int pointerId, const glm::vec2& screenPoint);
    static void SimulatePointerUp(int pointerId, const glm::vec2& screenPoint);
    // A mouse press and release at the point.
    static void SimulateClick(const glm::vec2& screenPoint);
};

}  // namespace engine
