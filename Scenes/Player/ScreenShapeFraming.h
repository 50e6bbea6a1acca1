#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Keeps a player camera's view right on any screen shape. A lens keeps its
// vertical field of view, so on an upright phone the view across would
// shrink to a slit with the character pushed off to the side by the
// shoulder offset, behind the move stick. On a screen narrower than 16:9
// this widens the vertical field of view so that the view across stays at
// least minHorizontalFov degrees, and draws the shoulder in toward the
// middle in step with the width. Set on a virtual camera's object; reads
// the settings it was given as the landscape ones.
class ScreenShapeFraming : public engine::Behaviour<ScreenShapeFraming> {
public:
    static constexpr float kWideAspect = 16.0f / 9.0f;

    float verticalFov = 60.0f;
    float minHorizontalFov = 45.0f;
    // Of a third-person follow body; none for other bodies.
    glm::vec3 shoulderOffset{0.0f};

    void Start() override { Apply(); }
    void Update() override { Apply(); }

    // The vertical field of view and the share of the shoulder offset for a
    // screen of this width over height.
    static float VerticalFovFor(float aspect, float verticalFov, float minHorizontalFov);
    static float ShoulderShareFor(float aspect);

private:
    void Apply();
};
