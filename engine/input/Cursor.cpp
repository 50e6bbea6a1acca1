/*
 * Keeps the requested lock mode and visibility in one process-wide CursorSettings and carries them
 * over to the window. Both setters store first and then call Apply(), which derives the whole
 * pointer state from the stored values, so it can be repeated at any time and simply returns while
 * there is no RenderSystem.
 */
#include "engine/input/Cursor.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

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

void WarnNoRelativeMode(const std::string& reason) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Debug::LogWarning("Cursor: this window cannot lock the mouse pointer (" + reason +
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
    RenderSystem* render = RenderSystem::Current();
    if (!render) return;
    Window& window = render->window();
    const CursorSettings& settings = Settings();
    const bool locked = settings.lockState == CursorLockMode::Locked;
    // Some video drivers have no relative mode: the pointer is then kept in
    // the window and hidden, which still gives mouse-look its movement.
    std::string error;
    // Called in every mode, because passing false is what ends an earlier lock.
    const bool relative = window.SetRelativePointer(locked, error);
    if (locked && !relative) WarnNoRelativeMode(error);
    window.SetPointerConfined(settings.lockState == CursorLockMode::Confined || (locked && !relative));
    // Locking does not alter settings.visible, so going from Locked back to None restores the
    // visibility chosen before.
    window.SetPointerShown(settings.visible && !locked);
}

const char* ToString(CursorLockMode mode) {
    switch (mode) {
        case CursorLockMode::None: return "None";
        case CursorLockMode::Locked: return "Locked";
        case CursorLockMode::Confined: return "Confined";
    }
    // Reached when an integer outside the enum was cast to CursorLockMode.
    return "Unknown";
}

}  // namespace engine
