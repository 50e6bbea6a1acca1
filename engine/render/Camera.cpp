/*
 * Keeps the list of enabled cameras and turns a camera's settings and placement into matrices and
 * into conversions between world points and pixels. OnEnable, OnDisable and the destructor
 * maintain the list that main and allCameras read. Matrices are worked out afresh on each call, so
 * there is no cached one to refresh after a move or a changed setting. Pixel sizes come from the
 * current render system, or are fixed at 1280 by 720 when there is none.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr int kHeadlessWidth = 1280;
constexpr int kHeadlessHeight = 720;

}  // namespace

// The list holds bare pointers, so a camera must leave it before its memory goes, even if
// OnDisable has not run. Erasing one already gone does nothing.
Camera::~Camera() { std::erase(Registry(), this); }

Camera* Camera::main() {
    for (Camera* camera : Registry())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() {
    // The search keeps a camera from being listed twice. New ones go at the end, and that order
    // decides which of several tagged cameras main returns.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() { std::erase(Registry(), this); }

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Both planes change together or not at all. With 0.3 .. 1000 set, SetNearClipPlane(2000) is
    // refused, so moving the whole range beyond the old far plane takes one SetClipPlanes call.
    if (nearPlane <= 0.0f || farPlane <= nearPlane) {
        Debug::LogError("Camera '" + name() + "': clip planes " + std::to_string(nearPlane) + " .. " +
                        std::to_string(farPlane) + " refused (need 0 < near < far)");
        return;
    }
    near_ = nearPlane;
    far_ = farPlane;
}

int Camera::pixelWidth() const {
    const RenderSystem* system = RenderSystem::Current();
    return system ? system->width() : kHeadlessWidth;
}

int Camera::pixelHeight() const {
    const RenderSystem* system = RenderSystem::Current();
    return system ? system->height() : kHeadlessHeight;
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    // A height of 0 counts as 1, which avoids a division by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

void Camera::SetAspect(float aspect) {
    // Zero or less is ignored, as 0 in aspect_ stands for the window's own; ResetAspect is the way
    // back to it.
    if (aspect > 0.0f) aspect_ = aspect;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Built from position and rotation alone, so scaling the object does not stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(cameraToWorld);
}

// Left-handed: the view looks along +z, which the projection maps into the screen.
glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1 .. 1 to 0 .. size: at a width of 1280, an ndc.x of 0.5 gives 0.75 * 1280 = 960.
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), view.z};
}

// Undoes WorldToScreenPoint without inverting a matrix: at distance z the view reaches tanHalf * z
// above its centre, about 5.77 for 60 degrees and z 10. With z 0, every pixel gives the camera's
// own position.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    const glm::vec3 view(ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z);
    return transform()->position() + transform()->rotation() * view;
}

}  // namespace engine
