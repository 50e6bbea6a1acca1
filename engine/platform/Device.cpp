/*
 * Sets SDL's back button hint and reads the first display's density and pixel count.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

namespace engine {

void Device::KeepBackButton() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

Device::Screen Device::MainScreen() {
    Screen screen;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return screen;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0) screen.dotsPerInch = diagonal;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) screen.pixels = mode.w * mode.h;
    // SDL counts subsystem starts, so this undoes only the one above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return screen;
}

}  // namespace engine
