#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

namespace engine {

class PointerRouter;
struct WindowEvent;

// Feeds the window's mouse and finger events to the pointer router, in
// frame pixels (top-left origin): the left mouse button as pointer -1,
// each finger as the lowest free pointer number from 0. The mouse events
// the platform makes up from touches are left out (as the window leaves
// out the touches it makes up from the mouse), so that one press is never
// seen twice.
class WindowPointerInput {
public:
    explicit WindowPointerInput(PointerRouter& router) : router_(router) {}
    void Handle(const WindowEvent& event);

private:
    glm::vec2 MousePixels(const glm::vec2& point) const;
    glm::vec2 FingerPixels(const glm::vec2& fraction) const;
    int PointerFor(std::int64_t finger);

    PointerRouter& router_;
    std::map<std::int64_t, int> fingers_;  // the platform's finger ids
};

}  // namespace engine
