/*
 * Turns and moves its object from mouse and axis input in FixedUpdate, while Update reads the mode
 * key. The rotation is set first because the step is turned by the new orientation. getDirection
 * gives a local direction, Velocity scales it, and the mode decides whether the controller or the
 * transform is moved.
 */
#include "Scripts/Diagnostics/Fly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

void Fly::Start() {
    controller = gameObject()->GetComponent<engine::CharacterController>();
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
}

void Fly::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Q)) walkerMode = !walkerMode;
}

void Fly::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    const float yaw0 = t->localEulerAngles().y;
    const float mx = engine::Input::GetAxis("Mouse X");
    const float my = engine::Input::GetAxis("Mouse Y");
    // Pitch accumulates in its own field so that it can be clamped, with the default limits 88 + 5
    // giving 90; yaw is read back from the transform.
    rotationY = std::clamp(rotationY + my * mouseSensitivity, minimumY, maximumY);
    t->SetLocalEulerAngles({-rotationY, yaw0 + mx * mouseSensitivity, 0.0f});

    const glm::vec3 step = Velocity(getDirection(), dt) * dt;
    const float y0 = t->position().y;
    if (walkerMode) {
        if (!controller) return;  // walking needs a capsule controller on this object
        // The turned step's vertical part is dropped in favour of the constant sinking speed.
        const glm::vec3 w = t->TransformDirection(step);
        controller->Move({w.x, -gravity * dt, w.z});
        return;
    }
    const bool holdHeight = engine::Input::GetButton("Jump");
    t->Translate(t->TransformDirection(step));
    if (holdHeight) {
        glm::vec3 p = t->position();
        p.y = y0;
        t->SetPosition(p);
    }
}

void Fly::resetRotation(const glm::vec3& lookAt) { transform()->LookAt(lookAt); }

glm::vec3 Fly::getDirection() const {
    const float h = engine::Input::GetAxis("Horizontal");
    const float v = engine::Input::GetAxis("Vertical");
    if (walkerMode) return {h, 0.0f, v};
    float up = 0.0f;
    // F and R held together cancel out, -1 + 1 = 0.
    if (engine::Input::GetKey(engine::KeyCode::F)) up = -1.0f;
    if (engine::Input::GetKey(engine::KeyCode::R)) up += 1.0f;
    return {h, up, v};
}

glm::vec3 Fly::Velocity(const glm::vec3& direction, float dt) {
    if (!engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        // Without Shift the boost halves on each call until it is back at 1, so 8 goes to 4, 2 and
        // 1.
        totalRun = std::clamp(totalRun * 0.5f, 1.0f, 1000.0f);
        return direction * speed;
    }
    totalRun += dt;
    // With the defaults and a full axis, a totalRun of 2 gives 50, and the limit of 100 is reached
    // at 4.
    return glm::clamp(direction * totalRun * shiftAdd, glm::vec3(-maxShift), glm::vec3(maxShift));
}
