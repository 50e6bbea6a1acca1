/*
 * Each frame UpdateAll takes the main camera's position and has every active fade compare it with
 * its renderers' boxes. Fade turns that into a wanted visibility and moves towards it, and Apply
 * writes the result to the materials. visibility_ holds the value last applied, from which the
 * next step starts.
 */
#include "engine/render/CameraProximityFade.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

std::vector<CameraProximityFade*>& Registry() {
    static std::vector<CameraProximityFade*> fades;
    return fades;
}

// Clamping the point to the box gives the box's nearest point; a point inside stays as it is,
// hence distance 0.
float DistanceToBox(const glm::vec3& point, const Bounds& box) {
    return glm::distance(point, glm::clamp(point, box.min(), box.max()));
}

}  // namespace

// visibility_ is not copied: the new fade starts at 1, however far the other had faded.
CameraProximityFade::CameraProximityFade(const CameraProximityFade& other)
    : Behaviour<CameraProximityFade>(other),
      hiddenDistance_(other.hiddenDistance_),
      fadeStartDistance_(other.fadeStartDistance_),
      fadeTime_(other.fadeTime_) {}

CameraProximityFade::~CameraProximityFade() { std::erase(Registry(), this); }

void CameraProximityFade::SetDistances(float hidden, float fadeStart) {
    // Written as a negated condition so that NaN is refused too. The strict fadeStart > hidden
    // keeps the divisor in WantedVisibility above 0.
    if (!(hidden >= 0.0f && fadeStart > hidden && std::isfinite(fadeStart))) {
        Debug::LogError("CameraProximityFade '" + name() + "': distances " + std::to_string(hidden) + " .. " +
                        std::to_string(fadeStart) + " refused (need 0 <= hidden < fade start)");
        return;
    }
    hiddenDistance_ = hidden;
    fadeStartDistance_ = fadeStart;
}

void CameraProximityFade::SetFadeTime(float seconds) { fadeTime_ = seconds > 0.0f ? seconds : 0.0f; }

void CameraProximityFade::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void CameraProximityFade::OnDisable() {
    std::erase(Registry(), this);
    // Once off the list, UpdateAll no longer reaches this fade, so the renderers must be restored
    // here.
    if (visibility_ < 1.0f) Apply(1.0f);
}

void CameraProximityFade::UpdateAll(float deltaTime) {
    const Camera* camera = Camera::main();
    // Without a main camera, every fade keeps the visibility it last had.
    if (!camera) return;
    const glm::vec3 eye = camera->transform()->position();
    // Walks a copy, so that a fade joining or leaving the list meanwhile does not disturb the
    // loop.
    const std::vector<CameraProximityFade*> fades = Registry();
    for (CameraProximityFade* fade : fades)
        if (fade->IsAlive() && fade->isActiveAndEnabled()) fade->Fade(eye, deltaTime);
}

float CameraProximityFade::WantedVisibility(const glm::vec3& eye) const {
    // With no active renderer this stays infinite, and the clamp below turns it into 1, drawn
    // whole.
    float nearest = std::numeric_limits<float>::infinity();
    for (const MeshRenderer* renderer : gameObject()->GetComponentsInChildren<MeshRenderer>())
        if (renderer->isActiveAndEnabled()) nearest = std::min(nearest, DistanceToBox(eye, renderer->bounds()));
    // With the default distances, 0.425 gives (0.425 - 0.25) / (0.6 - 0.25) = 0.5.
    return std::clamp((nearest - hiddenDistance_) / (fadeStartDistance_ - hiddenDistance_), 0.0f, 1.0f);
}

void CameraProximityFade::Fade(const glm::vec3& eye, float deltaTime) {
    const float wanted = WantedVisibility(eye);
    float next = wanted;
    // A wanted 0 skips the limit, so hiding takes effect in this very frame.
    if (wanted > 0.0f && fadeTime_ > 0.0f) {
        // A frame of 0.05 s with a fade time of 0.25 s allows a change of 0.2: from 0 towards 1,
        // the object is whole after five such frames. A negative deltaTime counts as 0, since it
        // would put the clamp's bounds in the wrong order.
        const float most = std::max(deltaTime, 0.0f) / fadeTime_;
        next = std::clamp(wanted, visibility_ - most, visibility_ + most);
    }
    // Untouched while whole: no renderer gets a material of its own before it must.
    if (next < 1.0f || visibility_ < 1.0f) Apply(next);
}

void CameraProximityFade::Apply(float visibility) {
    visibility_ = visibility;
    // Inactive parts too, so that one shown later matches the rest.
    for (MeshRenderer* renderer : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        renderer->material()->SetVisibility(visibility);
}

}  // namespace engine
