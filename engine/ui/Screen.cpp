#include "engine/ui/Screen.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/internal/WindowEvents.h"

namespace engine {
namespace {

float& HeadlessDpi() {
    static float dpi = Screen::kDefaultDpi;
    return dpi;
}

// The diagonal figure, else the vertical one; 0 when the platform has none.
float PlatformDpi(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) return 0.0f;
    float diagonal = 0.0f, horizontal = 0.0f, vertical = 0.0f;
    if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0) return 0.0f;
    return diagonal > 0.0f ? diagonal : vertical;
}

}  // namespace

float Screen::dpi() {
    SDL_Window* window = WindowEvents::NativeWindow();
    if (!window) return HeadlessDpi();
    const float reported = PlatformDpi(window);
    return reported > 0.0f ? reported : kDefaultDpi;
}

void Screen::SetHeadlessDpi(float dpi) {
    if (!(dpi > 0.0f)) {
        Debug::LogError("Screen::SetHeadlessDpi: " + std::to_string(dpi) + " refused (it must be above 0)");
        return;
    }
    HeadlessDpi() = dpi;
}

}  // namespace engine
