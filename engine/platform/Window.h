#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

class WindowEvents;

// Where the frames are shown and the events come from: an SDL window with
// a GL context (SdlWindow), or none at all (HeadlessWindow: tests, tools).
class Window {
public:
    virtual ~Window() = default;

    // Nothing is shown and no events come.
    virtual bool isHeadless() const = 0;
    // Pixels of the frame.
    virtual glm::ivec2 drawableSize() const = 0;
    // The window's size in the platform's points, the unit of mouse
    // positions: fewer than the pixels on high-density screens.
    virtual glm::ivec2 pointSize() const = 0;
    // Hands the pending events to the listeners and follows size changes;
    // true once closing was asked.
    virtual bool PumpEvents(const WindowEvents& events) = 0;
    // Dots per inch of the display showing the window; 0 when the platform
    // cannot tell.
    virtual float displayDpi() const = 0;

    // The mouse pointer. Relative: hidden, held in place, only its motion
    // reported; false, with the reason, where the platform has no such mode.
    virtual bool SetRelativePointer(bool relative, std::string& error) = 0;
    // Kept inside the window.
    virtual void SetPointerConfined(bool confined) = 0;
    virtual void SetPointerShown(bool shown) = 0;
};

}  // namespace engine
