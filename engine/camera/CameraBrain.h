#pragma once

#include <optional>

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// Put on the main camera (the object tagged "MainCamera" with the Camera):
// every frame, after the LateUpdate callbacks and before rendering (run by
// the VirtualCameraSystem), it moves its object to the pose of the live
// virtual camera of highest priority and gives the camera that one's lens.
// When another virtual camera takes over, it blends from what it showed
// to the newcomer's pose over the default blend (ease in and out, 0.5 s);
// the outgoing camera keeps moving during the blend while it is live, and
// the blended position keeps out of the level when the incoming camera's
// rig does (VirtualCamera::KeepOutOfGeometry). The first camera shown is
// cut to. With no live virtual camera the camera stays where it is.
class CameraBrain : public Behaviour<CameraBrain> {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other);  // settings only
    ~CameraBrain() override;

    const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) { defaultBlend_ = blend; }
    // Damping and blends follow the scaled frame time unless this is set.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // The virtual camera shown, or being blended to; none before the first.
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blend_.has_value(); }

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals: the virtual camera system's step of every enabled brain.
    static void UpdateAll();
    void UpdateCameras(float deltaTime);

private:
    struct Blend {
        Ref<VirtualCamera> from;  // the outgoing camera, while it stays live
        CameraPose fromPose;      // what was shown when the blend began
        float elapsed = 0.0f;
    };

    void SwitchTo(VirtualCamera* next);
    CameraPose BlendSource(float deltaTime);
    void Show(const CameraPose& pose);

    CameraBlendDefinition defaultBlend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> active_;
    std::optional<Blend> blend_;
    std::optional<CameraPose> shown_;
};

}  // namespace engine
