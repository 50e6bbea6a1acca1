#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/LightType.h"

namespace engine {

// A light source. A directional light shines along its object's +z from
// infinitely far; a point light shines from its object's position in every
// direction, fading to nothing at its range. Lights every surface drawn with
// a lit shader; any number of point lights may light a scene, up to eight
// reach any one spot (the strongest there).
class Light : public Behaviour<Light> {
public:
    Light() = default;
    Light(const Light& other) = default;  // settings only
    ~Light() override;

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& allLights();

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const glm::vec3& color() const { return color_; }  // sRGB
    void SetColor(const glm::vec3& color);
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity);  // not below 0
    float range() const { return range_; }
    void SetRange(float range);  // above 0

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals: the colour in linear light, times the intensity.
    const glm::vec3& radiance() const { return radiance_; }

private:
    void UpdateRadiance();

    LightType type_ = LightType::Point;
    glm::vec3 color_{1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    glm::vec3 radiance_{1.0f};
};

}  // namespace engine
