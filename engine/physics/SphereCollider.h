#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around its centre (in the object's own space); the largest axis
// of the object's scale scales the radius.
class SphereCollider final : public Behaviour<SphereCollider, Collider> {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
