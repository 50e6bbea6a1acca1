#include "engine/input/Cursor.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/internal/WindowEvents.h"

namespace engine {
namespace {

struct CursorSettings {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
};

CursorSettings& Settings() {
    static CursorSettings settings;
    return settings;
}

void WarnNoRelativeMode() {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Debug::LogWarning(std::string("Cursor: this window cannot lock the mouse pointer (") + SDL_GetError() +
                      "); it is hidden and kept inside the window instead");
}

}  // namespace

CursorLockMode Cursor::lockState() { return Settings().lockState; }

void Cursor::SetLockState(CursorLockMode mode) {
    Settings().lockState = mode;
    Apply();
}

bool Cursor::visible() { return Settings().visible; }

void Cursor::SetVisible(bool visible) {
    Settings().visible = visible;
    Apply();
}

void Cursor::Apply() {
    SDL_Window* window = WindowEvents::NativeWindow();
    if (!window) return;
    const CursorSettings& settings = Settings();
    const bool locked = settings.lockState == CursorLockMode::Locked;
    // Some video drivers have no relative mode: the pointer is then kept in
    // the window and hidden, which still gives mouse-look its movement.
    const bool relative = SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0;
    if (locked && !relative) WarnNoRelativeMode();
    const bool grab = settings.lockState == CursorLockMode::Confined || (locked && !relative);
    SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(settings.visible && !locked ? SDL_ENABLE : SDL_DISABLE);
}

const char* ToString(CursorLockMode mode) {
    switch (mode) {
        case CursorLockMode::None: return "None";
        case CursorLockMode::Locked: return "Locked";
        case CursorLockMode::Confined: return "Confined";
    }
    return "Unknown";
}

}  // namespace engine
