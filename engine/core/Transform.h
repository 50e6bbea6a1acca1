#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of a scene object: local position, rotation and scale relative
// to its parent, and the ordered list of its children. The children's
// objects are owned here.
class Transform final : public Behaviour<Transform> {
public:
    Transform() = default;
    Transform(const Transform& other);  // placement only, no parent or children
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement; otherwise the local
    // values are kept and the world placement follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    Transform* Find(const std::string& childName) const;  // direct children only
    Transform* root();
    bool IsChildOf(const Transform* other) const;  // itself counts

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& euler);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetEulerAngles(const glm::vec3& euler);
    void SetPositionAndRotation(const glm::vec3& worldPosition, const glm::quat& worldRotation);

    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const glm::vec3& eulerDegrees);  // about the object's own axes
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
    friend class GameObject;
    friend class Scene;
    friend class MovedTransformFeed;
    friend void DestroyImmediate(Object*);

    // The world placement of this transform and its descendants changed.
    void NoteMoved();

    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Per MovedTransformFeed: how many of its consumer's components follow
    // this transform's moves, and where it stands in the feed's list of
    // moved transforms (-1: not there). watchers_ is their sum.
    int watchers_ = 0;
    std::array<std::uint16_t, 4> watchedBy_{};
    std::array<std::int32_t, 4> notedAt_{-1, -1, -1, -1};
};

}  // namespace engine
