#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around its centre, both in the object's own space.
class BoxCollider final : public Behaviour<BoxCollider, Collider> {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const override;
    bool DescribeShape(const glm::vec3& worldScale, ShapeKey& key) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
