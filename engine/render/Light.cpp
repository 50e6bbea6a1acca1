/*
 * Keeps the list of enabled lights and a ready-made radiance for each. Both setters that feed the
 * radiance recompute it, so reading it costs no power function; new code that changes color_ or
 * intensity_ must call UpdateRadiance too.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

Light::~Light() { std::erase(Registry(), this); }

const std::vector<Light*>& Light::allLights() { return Registry(); }

void Light::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Light::OnDisable() { std::erase(Registry(), this); }

// A channel of 0.5 at intensity 2 gives a radiance of about 0.218 * 2 = 0.435.
void Light::SetColor(const glm::vec3& color) {
    color_ = color;
    UpdateRadiance();
}

void Light::SetIntensity(float intensity) {
    intensity_ = std::max(intensity, 0.0f);
    UpdateRadiance();
}

// Lights add up in linear light; colours are picked in sRGB.
void Light::UpdateRadiance() { radiance_ = glm::pow(glm::max(color_, glm::vec3(0.0f)), glm::vec3(2.2f)) * intensity_; }

void Light::SetRange(float range) { range_ = std::max(range, 0.001f); }

}  // namespace engine
