#pragma once

namespace engine {

// Scalar helpers with the engine's conventions (angles in degrees, rounding
// half to even everywhere).
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static int RoundToInt(float value);       // half to even
    static int RoundToInt(double value);      // half to even
    static float Round(float value);          // half to even
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float Repeat(float t, float length);
    static float DeltaAngle(float current, float target);  // in (-180, 180]
    static float ClampAngle(float angle, float min, float max);
    static float MoveTowards(float current, float target, float maxDelta);
    // Critically damped smoothing; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = 1e30f);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                                 float maxSpeed = 1e30f);
};

}  // namespace engine
