#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraCollision.h"
#include "engine/camera/CameraPose.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/ThirdPersonFollowSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// How a virtual camera places itself.
// None: where its own object stands.
// ThirdPersonFollow: on the rig of ThirdPersonFollowSettings around Follow,
//   kept out of level geometry when the settings name collision layers.
// HardLockToTarget: at Follow's position plus hardLockOffset in Follow's axes, undamped.
enum class CameraBody { None, ThirdPersonFollow, HardLockToTarget };

// How a virtual camera turns.
// None: as its own object is turned.
// Composer: toward LookAt's position (kept centred), eased by aimDamping.
// SameAsFollowTarget: as Follow is turned, eased by aimDamping.
enum class CameraAim { None, Composer, SameAsFollowTarget };

// A camera position the real camera can take: the CameraBrain of the main
// camera shows the live virtual camera (enabled on an active object) of
// highest priority, the most recently made live among equals, and blends
// when that changes. While shown, it moves its own object to the pose it
// computes each frame; a camera that is not shown is not updated, and
// starts without damping when it is shown again.
class VirtualCamera : public Behaviour<VirtualCamera> {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);  // settings only
    ~VirtualCamera() override;

    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Transform* follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    CameraBody body() const { return body_; }
    void SetBody(CameraBody body) { body_ = body; }
    ThirdPersonFollowSettings& thirdPersonFollow() { return thirdPersonFollow_; }
    const ThirdPersonFollowSettings& thirdPersonFollow() const { return thirdPersonFollow_; }
    const glm::vec3& hardLockOffset() const { return hardLockOffset_; }
    void SetHardLockOffset(const glm::vec3& offset) { hardLockOffset_ = offset; }

    CameraAim aim() const { return aim_; }
    void SetAim(CameraAim aim) { aim_ = aim; }
    // Seconds to catch up with the aim's rotation (0: at once).
    float aimDamping() const { return aimDamping_; }
    void SetAimDamping(float seconds) { aimDamping_ = seconds < 0.0f ? 0.0f : seconds; }

    const LensSettings& lens() const { return lens_; }
    // A field of view outside (0, 180) or clip planes not 0 < near < far are refused.
    void SetLens(const LensSettings& lens);

    bool isLive() const { return isActiveAndEnabled(); }
    // The live camera of highest priority, the most recently made live among
    // equals; none when no camera is live.
    static VirtualCamera* HighestPriorityLive();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

    // Engine internals, for the brain.
    // Computes this frame's pose, moves the object there and returns it.
    CameraPose UpdatePose(float deltaTime);
    // The next update places the camera without damping.
    void ResetDamping() { hasPreviousPose_ = false; }
    // A position this camera did not compute (a blend toward it) kept out
    // of the level as its own positions are: short of the first collider on
    // the way from its follow target. Unchanged unless it follows on a rig
    // with collision layers.
    glm::vec3 KeepOutOfGeometry(const glm::vec3& position) const;

private:
    glm::vec3 BodyPosition(float deltaTime);
    glm::vec3 ThirdPersonPosition(const Transform& target, float deltaTime);
    glm::quat AimRotation(const glm::vec3& position, float deltaTime) const;

    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    CameraBody body_ = CameraBody::ThirdPersonFollow;
    ThirdPersonFollowSettings thirdPersonFollow_;
    glm::vec3 hardLockOffset_{0.0f};
    CameraAim aim_ = CameraAim::SameAsFollowTarget;
    float aimDamping_ = 0.0f;
    LensSettings lens_;

    std::uint64_t liveSince_ = 0;  // activation order, for ties of priority
    bool hasPreviousPose_ = false;
    glm::vec3 dampedFollowPosition_{0.0f};
    CameraCollision collision_;
};

}  // namespace engine
