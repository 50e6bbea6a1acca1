#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraClearFlags.h"

namespace engine {

// A view of the scene from its object's placement, looking along the
// object's +z with +y up, drawn into the whole window. Every enabled camera
// draws each frame, lower depth first; the frame's aspect follows the window.
class Camera : public Behaviour<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other) = default;  // settings only
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera"; none
    // when there is no such camera.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Vertical field of view in degrees, kept within (0, 180).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // A near plane at or below 0, or a far plane not beyond it, is refused.
    void SetClipPlanes(float nearPlane, float farPlane);
    void SetNearClipPlane(float nearPlane) { SetClipPlanes(nearPlane, far_); }
    void SetFarClipPlane(float farPlane) { SetClipPlanes(near_, farPlane); }

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const glm::vec4& backgroundColor() const { return background_; }  // sRGB
    void SetBackgroundColor(const glm::vec4& color) { background_ = color; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Width over height: the window's unless set; ResetAspect follows the window again.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_ = 0.0f; }
    // The frame's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    // Pixels from the bottom-left corner of the frame, z the distance in
    // front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at a screen pixel (bottom-left origin), z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0.0f;
    float aspect_ = 0.0f;  // 0: the window's
};

}  // namespace engine
