#pragma once

namespace engine {

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

// How the brain moves from one virtual camera to the next.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 0.5f;  // seconds

    bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }
    // The weight of the incoming camera after elapsed seconds, in [0, 1]:
    // EaseInOut starts and ends slowly (3t² − 2t³), Linear does not.
    float Weight(float elapsed) const;
};

}  // namespace engine
