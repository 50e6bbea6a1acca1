#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class Mesh;
}

// A helical ramp around an upright post: it climbs `rise` units at `pitch`
// units a turn, ending at the angle `endAngle` (degrees, 0 toward +z,
// positive toward +x), then runs on level for a quarter turn. Angles grow as
// it climbs.
class SpiralRampMesh {
public:
    glm::vec3 centre{0.0f};  // of the post's foot
    float innerRadius = 0.45f;
    float outerRadius = 2.0f;
    float rise = 4.0f;
    float pitch = 3.6f;
    float endAngle = 180.0f;
    float thickness = 0.3f;

    // The visible ramp: walking surface, underside and edges.
    std::shared_ptr<engine::Mesh> Visual() const;
    // The walking surface alone, for a mesh collider.
    std::shared_ptr<engine::Mesh> Surface() const;

private:
    int Segments() const;
    // The surface point at a turn fraction t of the whole ramp and a radius.
    glm::vec3 Point(int segment, float radius) const;
};
