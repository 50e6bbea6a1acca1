#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

struct ColliderBody;
struct ColliderShape;
struct ShapeKey;

// Something character controllers collide with and queries find, or, as a
// trigger, a volume that blocks nothing and reports the character
// controllers that enter it, stay in it and leave it (a trigger touching a
// trigger or a plain collider reports nothing). Contacts are found exactly
// at each physics step, and every component of both objects gets the
// callbacks: left, then entered, then stayed in. A collider disabled or
// destroyed while in contact reports the left callback at once (both sides,
// as far as their components still live).
// It takes its placement and scale from its object's transform and its layer
// from its object; it takes part while enabled on an active object (joining
// the physics world in OnEnable, leaving in OnDisable). The copy made by
// instantiation copies settings only.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The world box around the collider as the physics world holds it; a
    // box of no size at the object's position while it is not in the world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals.
    // The shape for the current settings at the given world scale; null when
    // there is nothing to collide with.
    virtual std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const = 0;
    // Fills key and returns true when the shape for these settings and scale
    // may be shared with every collider giving an equal key.
    virtual bool DescribeShape(const glm::vec3& worldScale, ShapeKey& key) const { return false; }
    ColliderBody* body() const { return body_; }
    void SetBody(ColliderBody* body) { body_ = body; }

protected:
    // Settings that change the shape call this; the world rebuilds it before
    // its next use.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    ColliderBody* body_ = nullptr;  // owned by the physics world while this is in it
};

}  // namespace engine
