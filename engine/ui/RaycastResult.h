#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

// An interface element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit
    Graphic* graphic = nullptr;
    // The graphic's place in its canvas's drawing order (0 drawn first);
    // higher lies on top.
    int depth = 0;
    // The canvas's sorting order; higher canvases lie on top of lower ones.
    int sortingOrder = 0;
    // The place in the list, 0 the topmost.
    int index = 0;
    glm::vec2 screenPosition{0.0f};
};

}  // namespace engine
