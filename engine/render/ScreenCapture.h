#pragma once

#include <functional>
#include <string>

namespace engine {

// Saves frames as images.
class ScreenCapture {
public:
    // Called once the capture is over: true when the file was written.
    using Done = std::function<void(bool saved)>;

    // Writes the current frame, as drawn by the end of its rendering
    // (overlays included), to a PNG file at path, through a temporary file
    // beside it, so that a failed write keeps any old file. Asked before
    // the frame's rendering (from a component's update, say), it takes that
    // frame; asked between frames, the next one. A failed write is logged
    // as an error; headless, nothing is written and a warning says so.
    // done, when given, hears how it went (not at all if no frame is drawn
    // before the render system shuts down).
    static void CaptureScreenshot(const std::string& path, Done done = {});
};

}  // namespace engine
