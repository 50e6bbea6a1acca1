/*
 * Chooses the virtual camera to show, blends when that choice changes, and writes the resulting
 * pose to the object's transform and Camera. Enabled brains sit in one shared list, which
 * UpdateAll walks. The camera blended to, the running blend and the last pose shown carry over
 * between steps, so each switch starts from what was on screen.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<CameraBrain*>& Registry() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

}  // namespace

CameraBrain::CameraBrain(const CameraBrain& other)
    : Behaviour<CameraBrain>(other), defaultBlend_(other.defaultBlend_), ignoreTimeScale_(other.ignoreTimeScale_) {}

CameraBrain::~CameraBrain() { std::erase(Registry(), this); }

void CameraBrain::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    if (!VirtualCameraSystem::Current())
        Debug::LogWarning("CameraBrain '" + name() + "': no VirtualCameraSystem is running; the camera will not move");
}

void CameraBrain::OnDisable() { std::erase(Registry(), this); }

void CameraBrain::UpdateAll() {
    const std::vector<CameraBrain*> brains = Registry();
    for (CameraBrain* brain : brains) {
        if (!brain->IsAlive() || !brain->isActiveAndEnabled()) continue;
        brain->UpdateCameras(brain->ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void CameraBrain::UpdateCameras(float deltaTime) {
    VirtualCamera* best = VirtualCamera::HighestPriorityLive();
    // The step that switches adds no time, so a new blend is first shown at weight 0, wholly the
    // outgoing pose.
    if (best != active_.get())
        SwitchTo(best);
    else if (blend_)
        blend_->elapsed += deltaTime;
    if (!active_) return;

    const CameraPose target = active_->UpdatePose(deltaTime);
    // With a time of 0.5 and steps of 0.25, the weights are 0 and 0.5; the third step drops the
    // blend and shows the target alone.
    if (blend_ && blend_->elapsed >= defaultBlend_.time) blend_.reset();
    if (!blend_) {
        Show(target);
        return;
    }
    CameraPose blended = CameraPose::Blend(BlendSource(deltaTime), target, defaultBlend_.Weight(blend_->elapsed));
    // The straight way between two clear poses may still cross a wall: the
    // blend keeps out of the level as the camera it goes to does.
    blended.position = active_->KeepOutOfGeometry(blended.position);
    Show(blended);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    // With no next camera a running blend is dropped but shown_ stays, so a camera that appears
    // later blends from the last pose shown.
    if (next && shown_ && !defaultBlend_.IsCut()) {
        // Interrupting a blend starts the new one from the blended pose.
        Ref<VirtualCamera> from = blend_ ? Ref<VirtualCamera>() : active_;
        blend_ = Blend{from, *shown_, 0.0f};
    } else {
        blend_.reset();
    }
    if (next) next->ResetDamping();
    active_ = next;
}

CameraPose CameraBrain::BlendSource(float deltaTime) {
    VirtualCamera* from = blend_->from.get();
    // Stored back into fromPose, so an outgoing camera that goes off during the blend leaves its
    // latest pose as the source instead of a jump back to the first one.
    if (from && from->isLive()) blend_->fromPose = from->UpdatePose(deltaTime);
    return blend_->fromPose;
}

void CameraBrain::Show(const CameraPose& pose) {
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(pose.lens.fieldOfView);
        camera->SetClipPlanes(pose.lens.nearClipPlane, pose.lens.farClipPlane);
    }
    shown_ = pose;
}

}  // namespace engine
