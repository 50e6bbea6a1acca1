/*
 * Derives the planes from sums and differences of the matrix rows, then classifies a box by its
 * signed distance to each plane.
 */
#include "engine/render/internal/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w, which gives row3 + row0 >= 0 and row3 - row0 >= 0; y
    // and z follow likewise.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

Frustum::Containment Frustum::Classify(const Bounds& box) const {
    Containment result = Containment::Inside;
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        const float distance = glm::dot(normal, box.center) + plane.w;
        const float radius = glm::dot(box.extents, glm::abs(normal));
        if (distance + radius < 0.0f) return Containment::Outside;
        // No early return, since a later plane may still put the box outside.
        if (distance - radius < 0.0f) result = Containment::Intersects;
    }
    return result;
}

}  // namespace engine
