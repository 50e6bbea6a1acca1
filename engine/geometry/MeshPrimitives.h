#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Mesh;

// Ready-made meshes centred on the origin, with UVs and outward normals.
class MeshPrimitives {
public:
    // A box of the given size; each face maps the whole texture, upright.
    static std::shared_ptr<Mesh> Cube(const glm::vec3& size = glm::vec3(1.0f));
    // A square in the x-z plane facing +y.
    static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f);
    // A globe of the given radius: rings from pole to pole, segments around.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
};

}  // namespace engine
