/*
 * Keeps a tree of placements in which each node stores local values; world values are computed on
 * request by walking up parent_, and nothing is cached. The world setters convert their argument
 * into the parent's space and end in the local setters, which report the move to
 * MovedTransformFeed. Reparenting hands the object's unique_ptr from one owner, a parent's
 * children_ or a scene, to the next.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MovedTransformFeed.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"

namespace engine {

// The feed bookkeeping (watchers_, watchedBy_, notedAt_) also keeps its defaults, so a copy starts
// out unwatched and in no list of moved transforms.
Transform::Transform(const Transform& other)
    : Behaviour<Transform>(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The feed lists moved transforms, so this one has to leave it before its memory goes.
Transform::~Transform() { MovedTransformFeed::Forget(*this); }

void Transform::NoteMoved() {
    // A transform with children is noted even when nobody watches it, because its descendants move
    // with it and may be watched themselves.
    if (watchers_ != 0 || !children_.empty()) MovedTransformFeed::Note(*this);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    NoteMoved();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    NoteMoved();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    NoteMoved();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    for (int i = 0; i < parent_->childCount(); ++i)
        if (parent_->GetChild(i) == this) return i;
    return 0;
}

Transform* Transform::Find(const std::string& childName) const {
    // A child that is no longer alive can still sit in children_, so it is passed over and a
    // living one of the same name further on is found.
    for (auto& child : children_)
        if (child->IsAlive() && child->name() == childName) return child->transform();
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    // From the back: children are mostly taken in reverse order (a clear
    // destroys the last first), which keeps that linear in the child count.
    auto rit = std::find_if(children_.rbegin(), children_.rend(), [&](auto& c) { return c.get() == child; });
    if (rit == children_.rend()) return nullptr;
    // base() points one past the element a reverse iterator names, so rit is stepped on first.
    // With three children and the last one matched, next(rit).base() is begin() + 2, that child's
    // own slot.
    auto it = std::next(rit).base();
    // Ownership leaves the slot before the erase, which would otherwise destroy the child.
    auto owned = std::move(*it);
    children_.erase(it);
    owned->transform()->parent_ = nullptr;
    return owned;
}

void Transform::AttachChild(std::unique_ptr<GameObject> child, int index) {
    child->transform()->parent_ = this;
    child->SetSceneOfRoot(nullptr);
    // Any index outside 0..childCount() appends, which the default of -1 relies on.
    if (index < 0 || index > childCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* self = gameObject();
    // Activation and world placement are read before the detach: that clears parent_, after which
    // position(), rotation() and lossyScale() would return the local values.
    const bool wasActive = self->activeInHierarchy();
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    Scene* ownerScene = self->scene();
    if (parent_) {
        owned = parent_->DetachChild(self);
    } else if (ownerScene) {
        owned = self->isTemplate() ? ownerScene->TakeTemplate(self) : ownerScene->TakeRoot(self);
    }
    // The owner did not hand the object over, so stop before the hierarchy is changed.
    if (!owned) return;

    if (newParent) {
        // A child takes over its new parent's template flag; an object that becomes a root keeps
        // its own flag, which picks the scene list it goes into.
        self->SetTemplateFlag(newParent->gameObject()->isTemplate());
        newParent->AttachChild(std::move(owned));
    } else {
        Scene* scene = ownerScene ? ownerScene : &Engine::Current().scenes().target();
        if (self->isTemplate())
            scene->AddTemplate(std::move(owned));
        else
            scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        // Has to follow the attach, since the world setters convert through the new parent_.
        SetPositionAndRotation(worldPos, worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. The lower limit
        // keeps a parent scale of 0 from dividing by zero.
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    // Covers the direct write to localScale_, and the case where worldPositionStays is false and
    // no setter ran.
    NoteMoved();
    self->OnHierarchyActivationChanged(wasActive);
}

glm::vec3 Transform::localEulerAngles() const { return Quaternion::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& e) { SetLocalRotation(Quaternion::Euler(e)); }

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies the scales axis by axis and leaves rotation out. The skew of a rotated child under an
// unevenly scaled parent shows up only in the matrices.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::eulerAngles() const { return Quaternion::EulerAngles(rotation()); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& r) {
    // Solves parentRotation * local = r for local; normalizing removes the rounding error of the
    // product.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r);
}

void Transform::SetEulerAngles(const glm::vec3& e) { SetRotation(Quaternion::Euler(e)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::mat4 Transform::localMatrix() const {
    // A point is scaled first, then rotated, then moved: with position (5,0,0), no rotation and
    // scale 2, the point (1,0,0) lands on (7,0,0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

// Walks the chain and inverts again on each call, so take the matrix once when converting many
// points.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Uses rotation alone, so a direction keeps its length whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(glm::normalize(localRotation_ * Quaternion::Euler(eulerDegrees)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target closer than 1e-6 units (1e-12 squared) gives no usable direction, so the rotation
    // stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
