/*
 * Scalar rounding, clamping, angle wrapping and eased motion. Integer rounding runs in double,
 * which holds any 32-bit int exactly, and then saturates. Angle differences build on Repeat, and
 * angle smoothing moves the target to its nearest equivalent before using the plain smoothing. The
 * smoothing functions keep no state of their own: the caller owns the velocity and passes it back
 * on the next call.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Nearest whole number, ties to the even neighbour (the default IEEE mode).
double RoundHalfToEven(double value) {
    // In the default mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// Out-of-range and NaN inputs saturate instead of invoking undefined behaviour.
int SaturateToInt(double value) {
    // Tested first because clamp's comparisons are false for NaN and would let it through to the
    // cast.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(value, lowest, highest));
}

}  // namespace

int Mathf::RoundToInt(float value) {
    return RoundToInt(static_cast<double>(value));
}

int Mathf::RoundToInt(double value) {
    return SaturateToInt(RoundHalfToEven(value));
}

float Mathf::Round(float value) {
    return static_cast<float>(RoundHalfToEven(value));
}

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down, so negative input wraps upward: -30 with length 360 gives -30 + 360 =
    // 330. The clamp absorbs rounding error, so a result equal to length is possible.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::ClampAngle(float angle, float min, float max) {
    // At most one turn is added or removed before clamping: -370 becomes -10.
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Clamp(angle, min, max);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 this is 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Speed is limited by shortening the gap: with maxSpeed 10 and smoothTime 0.5, a gap of 20 is
    // treated as 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Compared with the original target, since target may have been pulled closer by the speed
    // limit. Clearing the velocity keeps the next call from carrying on past it.
    const bool passed = originalTarget > current ? output > originalTarget : output <= originalTarget;
    if (passed) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed) {
    // The result is not wrapped: going from 350 to 10 eases toward 370.
    const float nearTarget = current + DeltaAngle(current, target);
    return SmoothDamp(current, nearTarget, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
