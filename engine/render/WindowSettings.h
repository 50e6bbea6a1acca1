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
    int msaaSamples = 4;  // 0 or 1: none
};

}  // namespace engine
