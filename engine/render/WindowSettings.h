#pragma once

#include <functional>
#include <string>

namespace engine {

// Which GL a window asks for first; the other is the fallback on the desktop.
enum class GLApi {
    Default,  // POOLHALL_GL ("es" or "core") when set, else GLES 3.0 on phones and GL 3.3 core elsewhere
    Core,     // desktop GL 3.3 core
    ES,       // GLES 3.0, as on phones
};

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
    GLApi glApi = GLApi::Default;
    // GL errors are looked for in every pass and logged (also on in debug
    // builds and with POOLHALL_GL_CHECK=1); each check may stall the driver.
    bool checkGLErrors = false;
    // Told of every GL error found, when checking (a test fails on it).
    std::function<void(const std::string& message)> onGLError;
    // Waits for the GPU at the end of every frame. Scripted runs on software
    // GL need it: the driver queues frames it has not drawn yet, and their
    // memory, without bound when nothing ever waits.
    bool finishEachFrame = false;
};

}  // namespace engine
