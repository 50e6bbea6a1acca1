#include "engine/input/Cursor.h"

#include <SDL.h>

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
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, settings.lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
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
