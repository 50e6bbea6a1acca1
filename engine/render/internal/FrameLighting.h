#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A point light as the shaders take it: colour already linear and scaled by
// intensity.
struct PointLightData {
    glm::vec3 position{0.0f};
    float range = 1.0f;
    glm::vec3 color{0.0f};
};

// The lights, ambient and fog of a frame, colours linear.
struct FrameLighting {
    // Off: lit materials draw as unlit ones (their texture and colour), to
    // measure what the lighting costs.
    bool shaded = true;
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};
    glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // toward the light
    glm::vec3 sunColor{0.0f};                  // black: no directional light
    std::vector<PointLightData> pointLights;
    bool fog = false;
    glm::vec3 fogColor{0.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
};

}  // namespace engine
