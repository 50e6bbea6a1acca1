#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

// The rounded shapes the character figure is made of, each placed in its
// part's own space so that the part's origin is the joint it turns about.
class FigureMeshes {
public:
    // A capsule along y from bottom to top (ends included), squashed or
    // stretched across by widthScale (x) and depthScale (z).
    static std::shared_ptr<engine::Mesh> Capsule(float radius, float bottom, float top, float widthScale = 1.0f,
                                                 float depthScale = 1.0f);
    // An ellipsoid with the given half extents about centre.
    static std::shared_ptr<engine::Mesh> Ellipsoid(const glm::vec3& halfExtents, const glm::vec3& centre);
    // A box of the given size about centre.
    static std::shared_ptr<engine::Mesh> Box(const glm::vec3& size, const glm::vec3& centre);
};
