#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around its centre (in the object's own space) whose length,
// end caps included, is height, lying along the object's x, y or z axis
// (direction 0, 1 or 2).
class CapsuleCollider final : public Behaviour<CapsuleCollider, Collider> {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Refused with an error outside 0..2.
    void SetDirection(int axis);

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
