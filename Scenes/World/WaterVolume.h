#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Marks a water volume: a unit box centred on its object's origin, scaled
// to the pool by the builder. Floating props ask it for the surface.
class WaterVolume : public engine::Behaviour<WaterVolume> {
public:
    WaterVolume();
    WaterVolume(const WaterVolume& other);
    ~WaterVolume() override;

    // World height of the top face.
    float SurfaceHeight() const;
    // Whether the world point lies over or under the volume's rectangle.
    bool Covers(const glm::vec3& point) const;
    // The first active volume covering the point, or none.
    static WaterVolume* Covering(const glm::vec3& point);

private:
    // Every volume in being, oldest first: each floating prop asks when it
    // starts, and a search of the whole scene per prop would grow with the
    // square of the hall.
    static std::vector<WaterVolume*>& All();
};
