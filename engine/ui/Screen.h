#pragma once

namespace engine {

// The display the game is shown on, for sizes that must hold in the hand
// whatever the screen's pixels: touch targets are given in density-
// independent pixels (dp), 1/160 inch each.
class Screen {
public:
    static constexpr float kDefaultDpi = 160.0f;  // one pixel a dp

    // Dots per inch of the display showing the window, as the platform
    // reports them; 160 when it cannot tell. Without a window, the headless
    // value.
    static float dpi();
    static float pixelsPerDp() { return dpi() / kDefaultDpi; }
    // The density assumed without a window (tests and tools lay out for a
    // phone's screen this way); values of 0 or below are refused.
    static void SetHeadlessDpi(float dpi);
};

}  // namespace engine
