/*
 * Start fixes a random phase and the rest rotation, then each Update recomputes height and tilt
 * from the clock alone, so errors never build up between frames.
 */
#include "Scripts/Building/FloatingObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

void FloatingObject::Start() {
    personalPhase = engine::Random::Range(-personalPhaseRange, personalPhaseRange);
    baseRotation = transform()->rotation();
}

void FloatingObject::Update() {
    const float angle = static_cast<float>(engine::Time::time()) * speed + phase + personalPhase;
    const float wave = std::sin(angle);
    glm::vec3 position = transform()->position();
    position.y = waterLevel + heightOffset + amplitude * wave;
    transform()->SetPosition(position);
    if (!affectRotation) return;
    // Sine on one axis and cosine on the other keep the tilts a quarter cycle apart.
    const glm::quat tilt =
        engine::Quaternion::Euler(wave * rotationAmplitude, 0.0f, std::cos(angle) * rotationAmplitude);
    transform()->SetRotation(baseRotation * tilt);
}
