/*
 * Computes a virtual camera's pose in two stages, body position and then aim rotation, and moves
 * its own object there. Enabled cameras sit in one shared list, from which HighestPriorityLive
 * picks for the brain. Damping state lives partly in the object's own transform and partly in the
 * damped follow position, and hasPreviousPose_ says whether either may be eased from.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/Damper.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t NextLiveStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// The part of gap along each axis of frame that closes in deltaTime.
glm::vec3 DampInFrame(const glm::vec3& gap, const glm::quat& frame, const glm::vec3& dampTimes, float deltaTime) {
    // Turned into the frame's axes so that each axis can use its own time, then back. A gap of 1
    // on an axis with time 0.5 closes by 0.9 in a step of 0.25.
    glm::vec3 local = glm::inverse(frame) * gap;
    for (int axis = 0; axis < 3; ++axis) local[axis] *= Damper::Fraction(dampTimes[axis], deltaTime);
    return frame * local;
}

}  // namespace

// The live stamp, damped position and collision pull-in keep their defaults, so the copy's first
// pose is undamped and owes nothing to where the original stood.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour<VirtualCamera>(other),
      priority_(other.priority_),
      follow_(other.follow_),
      lookAt_(other.lookAt_),
      body_(other.body_),
      thirdPersonFollow_(other.thirdPersonFollow_),
      hardLockOffset_(other.hardLockOffset_),
      aim_(other.aim_),
      aimDamping_(other.aimDamping_),
      lens_(other.lens_) {}

VirtualCamera::~VirtualCamera() { std::erase(Registry(), this); }

void VirtualCamera::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    // Enabling again takes a new stamp, so a camera switched off and on wins over others of its
    // priority.
    liveSince_ = NextLiveStamp();
    ResetDamping();
}

void VirtualCamera::OnDisable() { std::erase(Registry(), this); }

// Without this, a copied camera whose targets were copied along with it would go on following the
// originals.
void VirtualCamera::RemapReferences(const CloneMap& map) {
    follow_ = map.Remap(follow_);
    lookAt_ = map.Remap(lookAt_);
}

void VirtualCamera::SetLens(const LensSettings& lens) {
    if (!lens.IsValid()) {
        // A refused lens leaves the previous one in force, so lens_ stays valid.
        Debug::LogError("VirtualCamera '" + name() + "': lens refused (field of view " + std::to_string(lens.fieldOfView) +
                        ", clip planes " + std::to_string(lens.nearClipPlane) + " .. " +
                        std::to_string(lens.farClipPlane) + ")");
        return;
    }
    lens_ = lens;
}

VirtualCamera* VirtualCamera::HighestPriorityLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Registry()) {
        if (!camera->IsAlive() || !camera->isLive()) continue;
        // Among priority 10 with stamp 3, priority 10 with stamp 5 and priority 5 with stamp 9,
        // the second wins: stamps count only in a tie.
        const bool better = !best || camera->priority_ > best->priority_ ||
                            (camera->priority_ == best->priority_ && camera->liveSince_ > best->liveSince_);
        if (better) best = camera;
    }
    return best;
}

CameraPose VirtualCamera::UpdatePose(float deltaTime) {
    // The position comes first because Composer aims from it. hasPreviousPose_ is set last because
    // both stages read it to decide whether to ease.
    const glm::vec3 position = BodyPosition(deltaTime);
    const glm::quat rotation = AimRotation(position, deltaTime);
    transform()->SetPositionAndRotation(position, rotation);
    hasPreviousPose_ = true;
    return {position, rotation, lens_};
}

glm::vec3 VirtualCamera::BodyPosition(float deltaTime) {
    const Transform* target = follow_.get();
    if (!target || body_ == CameraBody::None) return transform()->position();
    if (body_ == CameraBody::HardLockToTarget) return target->position() + target->rotation() * hardLockOffset_;
    return ThirdPersonPosition(*target, deltaTime);
}

glm::vec3 VirtualCamera::ThirdPersonPosition(const Transform& target, float deltaTime) {
    const ThirdPersonFollowSettings& rig = thirdPersonFollow_;
    const glm::quat targetRotation = target.rotation();
    const glm::vec3 targetPosition = target.position();
    if (hasPreviousPose_)
        dampedFollowPosition_ += DampInFrame(targetPosition - dampedFollowPosition_, targetRotation, rig.damping, deltaTime);
    else
        dampedFollowPosition_ = targetPosition;

    const float yaw = Quaternion::EulerAngles(targetRotation).y;
    const glm::quat heading = Quaternion::AngleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 shoulder = dampedFollowPosition_ + heading * rig.shoulderOffset;
    const glm::vec3 hand = shoulder + targetRotation * glm::vec3(0.0f, rig.verticalArmLength, 0.0f);
    // For a level, unturned target at the origin and the default rig, the shoulder is (0.5, −0.4,
    // 0), the hand (0.5, 0, 0) and the wanted position (0.5, 0, −2).
    const glm::vec3 wanted = hand - targetRotation * glm::vec3(0.0f, 0.0f, rig.cameraDistance);
    // From the target itself, not its damped position: that is what must stay in view.
    return collision_.Resolve(targetPosition, wanted, rig, deltaTime, hasPreviousPose_);
}

glm::vec3 VirtualCamera::KeepOutOfGeometry(const glm::vec3& position) const {
    const Transform* target = follow_.get();
    if (!target || body_ != CameraBody::ThirdPersonFollow) return position;
    // Uses the static check, so testing a blended position leaves the pull-in remembered for the
    // rig's own position untouched.
    return CameraCollision::Clear(target->position(), position, thirdPersonFollow_);
}

glm::quat VirtualCamera::AimRotation(const glm::vec3& position, float deltaTime) const {
    const glm::quat current = transform()->rotation();
    glm::quat wanted = current;
    if (aim_ == CameraAim::Composer && lookAt_) {
        const glm::vec3 toTarget = lookAt_->position() - position;
        // A target almost at the camera gives no direction to look along, so the current rotation
        // is kept.
        if (glm::length(toTarget) > 1e-5f) wanted = Quaternion::LookRotation(toTarget);
    } else if (aim_ == CameraAim::SameAsFollowTarget && follow_) {
        wanted = follow_->rotation();
    }
    if (!hasPreviousPose_) return wanted;
    // The current rotation is the one the last update wrote to the transform, so it serves as the
    // damping state.
    return Quaternion::Slerp(current, wanted, Damper::Fraction(aimDamping_, deltaTime));
}

}  // namespace engine
