#pragma once

namespace engine {

// None: the pointer moves freely. Locked: it stays put and hidden, and only
// its movement is reported (mouse-look). Confined: it moves freely but
// cannot leave the window.
enum class CursorLockMode { None, Locked, Confined };

// The mouse pointer of the window. The settings are kept for the process
// and applied to the window whenever there is one; headless they are only
// kept.
class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    // A locked pointer is hidden whatever this says.
    static bool visible();
    static void SetVisible(bool visible);

    // Applies the settings to the window again (the input system calls it
    // when a window appears).
    static void Apply();
};

const char* ToString(CursorLockMode mode);

}  // namespace engine
