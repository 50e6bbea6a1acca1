#pragma once

#include <glm/glm.hpp>

#include "engine/render/CameraClearFlags.h"

namespace engine {

// One camera's view for a frame.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::ivec2 size{1, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
