#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <glm/glm.hpp>

#include "engine/physics/internal/ColliderShape.h"

namespace engine {

class Collider;
class CharacterController;
class PhysicsWorld;
class Transform;

// What the physics world keeps for one collider: its Bullet object and shape.
struct ColliderBody {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;  // set when the collider is one
    Transform* transform = nullptr;             // the collider's, watched while the body exists
    PhysicsWorld* world = nullptr;
    // Null: nothing to collide with. Shared with colliders of equal shape.
    std::shared_ptr<const ColliderShape> shape;
    btCollisionObject object;
    glm::vec3 builtScale{0.0f};
    bool inBulletWorld = false;
    bool needsBuild = true;
    size_t index = 0;  // in the world's list of bodies

    static Collider* ColliderOf(const btCollisionObject* object) {
        return static_cast<ColliderBody*>(object->getUserPointer())->collider;
    }
};

}  // namespace engine
