/*
 * Rewrites the lens and shoulder offset of the virtual camera on the same object, working from
 * this component's own fields, so that repeated calls do not compound.
 */
#include "Scenes/Player/ScreenShapeFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

float ScreenShapeFraming::VerticalFovFor(float aspect, float verticalFov, float minHorizontalFov) {
    // Written as a negated test so that NaN, which a 0 by 0 screen gives, also ends here.
    if (!(aspect > 0.0f)) return verticalFov;
    const float halfAcross = std::tan(glm::radians(minHorizontalFov) * 0.5f);
    // At aspect 0.5, 45 degrees across needs about 79 degrees of height; at 16:9 it needs about
    // 26, so a verticalFov of 60 stands.
    const float needed = glm::degrees(2.0f * std::atan(halfAcross / aspect));
    // verticalFov must not exceed 120, since std::clamp needs its lower bound first.
    return std::clamp(needed, verticalFov, 120.0f);
}

float ScreenShapeFraming::ShoulderShareFor(float aspect) { return std::clamp(aspect / kWideAspect, 0.0f, 1.0f); }

void ScreenShapeFraming::Apply() {
    auto* camera = GetComponent<engine::VirtualCamera>();
    if (!camera) return;
    const glm::vec2 screen = engine::UISystem::ScreenSize();
    const float aspect = screen.x / screen.y;
    engine::LensSettings lens = camera->lens();
    lens.fieldOfView = VerticalFovFor(aspect, verticalFov, minHorizontalFov);
    camera->SetLens(lens);
    if (camera->body() == engine::CameraBody::ThirdPersonFollow)
        camera->thirdPersonFollow().shoulderOffset = shoulderOffset * ShoulderShareFor(aspect);
}
