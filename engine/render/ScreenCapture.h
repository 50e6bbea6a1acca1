#pragma once

#include <string>

namespace engine {

// Saves frames as images.
class ScreenCapture {
public:
    // Writes the current frame, as drawn by the end of its rendering
    // (overlays included), to a PNG file at path. Asked before the frame's
    // rendering (from a component's update, say), it takes that frame;
    // asked between frames, the next one. Headless, nothing is written and
    // a warning says so.
    static void CaptureScreenshot(const std::string& path);
};

}  // namespace engine
