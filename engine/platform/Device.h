#pragma once

namespace engine {

// What the device the game runs on is, and what it is asked to do for the game.
class Device {
public:
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    static constexpr bool kTouchOnly = true;  // a phone: a touch screen and nothing else
#else
    static constexpr bool kTouchOnly = false;
#endif

    // A phone's back button then comes as a key (Escape) instead of leaving the game.
    static void KeepBackButton();

    // The main screen, looked at before any window is open.
    struct Screen {
        float dotsPerInch = 0.0f;  // 0: not known
        int pixels = 0;            // 0: not known
    };
    static Screen MainScreen();
};

}  // namespace engine
