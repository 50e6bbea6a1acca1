#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/ShapeCache.h"

namespace engine {
namespace {
// Bullet rounds box edges by the margin; keep them nearly sharp.
constexpr float kEdgeRounding = 0.01f;
}  // namespace

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const glm::vec3& worldScale) const {
    auto result = std::make_unique<ColliderShape>();
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::abs(size_ * worldScale) * 0.5f));
    // Bullet already shrank the margin for thin boxes; setMargin keeps the outer size.
    box->setMargin(std::min(kEdgeRounding, static_cast<float>(box->getMargin())));
    result->shape = std::move(box);
    result->offset = Translation(center_ * worldScale);
    return result;
}

bool BoxCollider::DescribeShape(const glm::vec3& worldScale, ShapeKey& key) const {
    const glm::vec3 size = glm::abs(size_ * worldScale);
    const glm::vec3 offset = center_ * worldScale;
    key.kind = ShapeKey::Kind::Box;
    key.values = {size.x, size.y, size.z, offset.x, offset.y, offset.z};
    return true;
}

}  // namespace engine
