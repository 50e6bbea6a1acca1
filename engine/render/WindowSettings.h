#pragma once

#include <string>

namespace engine {

// How the render system opens its window. headless draws nothing and opens
// no window (tests, tools): the frame is still built and counted.
struct WindowSettings {
    std::string title = "Pool Hall";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    bool vsync = true;
    bool resizable = true;
    // Samples per pixel for antialiasing, 0 or 1 for none; by default the
    // device's choice (see AntialiasingChoice.h): 4 on the desktop, on a
    // phone by the density of its screen.
    static constexpr int kMsaaForDevice = -1;
    int msaaSamples = kMsaaForDevice;
};

}  // namespace engine
