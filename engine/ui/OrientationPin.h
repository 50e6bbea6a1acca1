#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Pins its element (RectTransform::Pin) one way on a landscape or square
// screen and another on an upright one, following the screen as it turns:
// for an element that has to move out of the way of something else when
// the screen is narrow, like a corner button beside a banner.
class OrientationPin final : public Behaviour<OrientationPin> {
public:
    struct Placement {
        glm::vec2 anchor{0.5f};  // also the pivot
        glm::vec2 offset{0.0f};
        glm::vec2 size{100.0f};
    };

    OrientationPin() = default;
    OrientationPin(const OrientationPin& other) = default;

    void Set(const Placement& landscape, const Placement& portrait);
    // Pins the element for the screen as it is now.
    void Apply();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    Placement landscape_;
    Placement portrait_;
};

}  // namespace engine
