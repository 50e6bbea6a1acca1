#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

// Makes a floating prop bob on a water surface and rock gently about its
// horizontal axes. Each object draws its own phase when it starts, so
// neighbouring props do not move in step.
class FloatingObject : public engine::Behaviour<FloatingObject> {
public:
    // --- Water ---
    float waterLevel = 0.0f;     // world height of the surface
    float heightOffset = 0.05f;  // rest height above the surface
    // --- Wave ---
    float amplitude = 0.15f;  // half the bobbing height, world units
    float speed = 1.2f;       // radians per second
    float phase = 0.0f;       // radians, shared by every object with this setting
    float personalPhaseRange = 0.5f;  // half-width of the phase each object draws, radians
    // --- Rotation ---
    bool affectRotation = true;
    float rotationAmplitude = 2.0f;  // degrees

    void Start() override;
    void Update() override;

private:
    float personalPhase = 0.0f;
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
