/*
 * Answers what lies under a screen point and feeds made-up pointer events into the interface. Hit
 * tests go to UIRaycaster, while the Simulate calls go to the PointerRouter of the running
 * UISystem and do nothing but log an error without one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/UIRaycaster.h"

namespace engine {
namespace {

// Returns null after logging the error, with caller naming the function that was used, so callers
// only need to test the pointer.
PointerRouter* Router(const char* caller) {
    UISystem* system = UISystem::Current();
    if (!system) Debug::LogError(std::string("EventSystem::") + caller + ": no UISystem is running; call UISystem::Init() first");
    return system ? &system->pointers() : nullptr;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
    return UIRaycaster::RaycastAll(screenPoint);
}

bool EventSystem::IsPointerOverUI(const glm::vec2& screenPoint) { return !RaycastAll(screenPoint).empty(); }

// Asks UISystem directly instead of through Router, so a query made without a UISystem returns
// false and logs nothing.
bool EventSystem::IsPointerCaptured(int pointerId) {
    UISystem* system = UISystem::Current();
    return system && system->pointers().IsCaptured(pointerId);
}

void EventSystem::SimulatePointerDown(int pointerId, const glm::vec2& screenPoint) {
    if (PointerRouter* router = Router("SimulatePointerDown")) router->Down(pointerId, screenPoint);
}

void EventSystem::SimulatePointerMove(int pointerId, const glm::vec2& screenPoint) {
    if (PointerRouter* router = Router("SimulatePointerMove")) router->Move(pointerId, screenPoint);
}

void EventSystem::SimulatePointerUp(int pointerId, const glm::vec2& screenPoint) {
    if (PointerRouter* router = Router("SimulatePointerUp")) router->Up(pointerId, screenPoint);
}

// Presses and releases at the same point under the mouse's pointer id. Fetching the router once
// means a missing UISystem is logged once, not for both halves of the click.
void EventSystem::SimulateClick(const glm::vec2& screenPoint) {
    PointerRouter* router = Router("SimulateClick");
    if (!router) return;
    router->Down(PointerEventData::kMousePointerId, screenPoint);
    router->Up(PointerEventData::kMousePointerId, screenPoint);
}

}  // namespace engine
