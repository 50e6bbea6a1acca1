#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

class PointerRouter;

// Feeds the window's mouse and finger events to the pointer router, in
// frame pixels (top-left origin): the left mouse button as pointer -1,
// each finger as the lowest free pointer number from 0. The mouse events
// SDL makes up from touches, and the touches it makes up from the mouse,
// are left out, so that one press is never seen twice.
class SdlPointerInput {
public:
    explicit SdlPointerInput(PointerRouter& router) : router_(router) {}
    void Handle(const SDL_Event& event);

private:
    glm::vec2 MousePixels(int x, int y) const;
    glm::vec2 FingerPixels(float x, float y) const;
    int PointerFor(std::int64_t finger);

    PointerRouter& router_;
    std::map<std::int64_t, int> fingers_;  // SDL's finger ids
};

}  // namespace engine
