#pragma once

#include <string>

namespace engine {

// What a window is opened with.
struct WindowRequest {
    std::string title;
    int width = 1;
    int height = 1;
    bool fullscreen = false;
    bool resizable = false;
    bool vsync = false;
    int msaaSamples = 0;  // 0 or 1: none
    // The GL context asked for first: GLES 3.0, else desktop GL 3.3 core.
    // On the desktop the other kind is the fallback.
    bool gles = false;
};

}  // namespace engine
