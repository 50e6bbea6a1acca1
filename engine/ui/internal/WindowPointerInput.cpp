/*
 * Turns each window event into a Down, Move or Up call on the router, with the position converted
 * to screen pixels first. A finger gets its pointer number when it goes down, keeps it in fingers_
 * while it moves and gives it back after its Up. The mouse uses one fixed id and leaves no state
 * here.
 */
#include "engine/ui/internal/WindowPointerInput.h"

#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/platform/WindowEvent.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/internal/PointerRouter.h"

namespace engine {

void WindowPointerInput::Handle(const WindowEvent& event) {
    constexpr int kMouse = PointerEventData::kMousePointerId;
    switch (event.kind) {
        case WindowEventKind::MouseButton:
            if (event.button != 0 || event.fromTouch) break;  // the left button only
            if (event.down)
                router_.Down(kMouse, MousePixels(event.position));
            else
                router_.Up(kMouse, MousePixels(event.position));
            break;
        case WindowEventKind::MouseMotion:
            if (!event.fromTouch) router_.Move(kMouse, MousePixels(event.position));
            break;
        case WindowEventKind::FingerDown:
            router_.Down(PointerFor(event.finger), FingerPixels(event.position));
            break;
        case WindowEventKind::FingerMotion:
            // The contains test comes first because operator[] would insert an unknown finger with
            // pointer 0, a number another finger may hold.
            if (fingers_.contains(event.finger)) router_.Move(fingers_[event.finger], FingerPixels(event.position));
            break;
        case WindowEventKind::FingerUp:
            if (fingers_.contains(event.finger)) {
                router_.Up(fingers_[event.finger], FingerPixels(event.position));
                // Erased only after the Up, which still reads the number from this entry.
                fingers_.erase(event.finger);
            }
            break;
        default:
            break;
    }
}

// Mouse positions come in window points, which differ from pixels on
// high-density screens.
glm::vec2 WindowPointerInput::MousePixels(const glm::vec2& point) const {
    glm::ivec2 points(0);
    if (RenderSystem* render = RenderSystem::Current()) points = render->window().pointSize();
    const glm::vec2 screen = UISystem::ScreenSize();
    // With 800x600 points and a 1600x1200 screen the scale is 2, so point (100, 50) becomes (200,
    // 100). Without a render system, or with a zero side, it stays 1 and nothing is divided by
    // zero.
    const glm::vec2 perPoint = points.x > 0 && points.y > 0 ? screen / glm::vec2(points) : glm::vec2(1.0f);
    return point * perPoint;
}

// Finger positions come as fractions of the window.
glm::vec2 WindowPointerInput::FingerPixels(const glm::vec2& fraction) const {
    return fraction * UISystem::ScreenSize();
}

int WindowPointerInput::PointerFor(std::int64_t finger) {
    // A second down of a finger still held keeps its number.
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // With 0 and 2 taken this stops at 1.
    int free = 0;
    const auto taken = [&](int pointer) {
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == pointer; });
    };
    while (taken(free)) ++free;
    fingers_[finger] = free;
    return free;
}

}  // namespace engine
