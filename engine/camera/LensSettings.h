#pragma once

namespace engine {

// What a virtual camera asks of the real camera's projection.
struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees, in (0, 180)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    bool IsValid() const {
        return fieldOfView > 0.0f && fieldOfView < 180.0f && nearClipPlane > 0.0f && farClipPlane > nearClipPlane;
    }
    friend bool operator==(const LensSettings&, const LensSettings&) = default;
};

}  // namespace engine
