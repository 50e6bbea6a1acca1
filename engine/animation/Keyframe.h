#pragma once

namespace engine {

// One key of an animation curve: a value at a time (seconds) with the
// slopes (value per second) of the curve arriving at and leaving the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace engine
