/*
 * Forwards to private members of one ThirdPersonController, which has to name this class as a
 * friend for the code to compile. It keeps no state of its own, so each call sees the controller
 * as it is at that moment.
 */
#pragma once

#include "Scripts/Player/ThirdPersonController.h"

// Opens the controller's private state to the tests that check its timers,
// speeds and camera angles.
class ThirdPersonControllerTestAccess {
public:
    explicit ThirdPersonControllerTestAccess(ThirdPersonController& controller) : c(controller) {}

    // Accessors that return a reference let a test write the value too, as the slide tests do with
    // yaw and pitch. Copy the result to compare it with a later one.
    float& verticalVelocity() { return c._verticalVelocity; }
    float& jumpTimeoutDelta() { return c._jumpTimeoutDelta; }
    float& fallTimeoutDelta() { return c._fallTimeoutDelta; }
    float speed() const { return c._speed; }
    float animationBlend() const { return c._animationBlend; }
    float& cameraYaw() { return c._cameraTargetYaw; }
    float& cameraPitch() { return c._cameraTargetPitch; }
    float waterStepTimer() const { return c.waterStepTimer; }
    bool isInWater() const { return c.isInWater; }
    Slider* currentSlider() const { return c.currentSlider.get(); }
    float slideProgress() const { return c.slideProgress; }
    float slideSpeed() const { return c.slideSpeed; }
    glm::vec3 targetCameraLocalPos() const { return c._targetCameraLocalPos; }
    engine::VirtualCamera* normalVCam() const { return c.normalVCam.get(); }
    engine::VirtualCamera* slideVCam() const { return c.slideVCam.get(); }
    engine::Transform* slideLookTarget() const { return c.slideLookTarget.get(); }
    engine::Transform* playerCameraRoot() const { return c.playerCameraRoot.get(); }
    Slider* GetNearestSlider() const { return c.GetNearestSlider(); }
    void TryEnterSlide() { c.TryEnterSlide(); }
    void UpdateSlideCamera(const glm::vec3& from, const glm::vec3& to) { c.UpdateSlideCamera(from, to); }
    bool IsCurrentDeviceMouse() const { return c.IsCurrentDeviceMouse(); }
    // Started on the controller itself, so the routine advances with the engine's frames and not
    // inside this call.
    void StartSlideRoutine(std::shared_ptr<SlideData> slide) { c.StartCoroutine(c.SlideRoutine(std::move(slide))); }
    static float ClampAngle(float angle, float min, float max) { return ThirdPersonController::ClampAngle(angle, min, max); }

private:
    // Not owned: the controller must outlive this object.
    ThirdPersonController& c;
};
