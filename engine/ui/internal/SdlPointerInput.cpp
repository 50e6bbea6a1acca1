#include "engine/ui/internal/SdlPointerInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/render/internal/WindowEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/internal/PointerRouter.h"

namespace engine {

void SdlPointerInput::Handle(const SDL_Event& event) {
    constexpr int kMouse = PointerEventData::kMousePointerId;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                router_.Down(kMouse, MousePixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                router_.Up(kMouse, MousePixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) router_.Move(kMouse, MousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                router_.Down(PointerFor(event.tfinger.fingerId), FingerPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && fingers_.contains(event.tfinger.fingerId))
                router_.Move(fingers_[event.tfinger.fingerId], FingerPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && fingers_.contains(event.tfinger.fingerId)) {
                router_.Up(fingers_[event.tfinger.fingerId], FingerPixels(event.tfinger.x, event.tfinger.y));
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

// Mouse positions come in window points, which differ from pixels on
// high-density screens.
glm::vec2 SdlPointerInput::MousePixels(int x, int y) const {
    int width = 0, height = 0;
    if (SDL_Window* window = WindowEvents::NativeWindow()) SDL_GetWindowSize(window, &width, &height);
    const glm::vec2 screen = UISystem::ScreenSize();
    const glm::vec2 perPoint = width > 0 && height > 0 ? screen / glm::vec2(width, height) : glm::vec2(1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * perPoint;
}

// Finger positions come as fractions of the window.
glm::vec2 SdlPointerInput::FingerPixels(float x, float y) const { return glm::vec2(x, y) * UISystem::ScreenSize(); }

int SdlPointerInput::PointerFor(std::int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int free = 0;
    const auto taken = [&](int pointer) {
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == pointer; });
    };
    while (taken(free)) ++free;
    fingers_[finger] = free;
    return free;
}

}  // namespace engine
