#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

// A free-fly camera for looking around a built map: mouse look, the input
// manager's axes to move, F down and R up, left Shift to speed up, Jump to
// hold the height. Q switches to walking on the ground through the
// object's capsule controller, sinking at a constant speed.
class Fly : public engine::Behaviour<Fly> {
public:
    float mouseSensitivity = 5.0f;  // degrees per unit of mouse axis
    float speed = 10.0f;            // units per second
    float gravity = 20.0f;          // sinking speed when walking, units per second
    float shiftAdd = 25.0f;         // speed gained per second of Shift
    float maxShift = 100.0f;        // limit of each component of the boosted velocity
    bool walkerMode = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Turns the object so that it looks at the world point (world up).
    void resetRotation(const glm::vec3& lookAt);

private:
    glm::vec3 getDirection() const;
    glm::vec3 Velocity(const glm::vec3& direction, float dt);

    float totalRun = 1.0f;
    float rotationY = 0.0f;
    float maximumY = 90.0f;
    float minimumY = -90.0f;
    engine::Ref<engine::CharacterController> controller;
};
