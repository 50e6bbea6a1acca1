#pragma once

#include <glm/glm.hpp>

namespace engine {

// Scene-wide lighting and fog, in sRGB colours. The ambient light is a blend
// from the ground colour (surfaces facing down) to the sky colour (facing up).
struct RenderSettings {
    glm::vec3 ambientSkyColor{0.42f, 0.45f, 0.50f};
    glm::vec3 ambientGroundColor{0.22f, 0.21f, 0.20f};
    bool fog = false;
    glm::vec3 fogColor{0.55f, 0.60f, 0.65f};
    float fogStartDistance = 30.0f;
    float fogEndDistance = 120.0f;
};

}  // namespace engine
