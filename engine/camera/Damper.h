#pragma once

namespace engine {

// Frame-rate independent easing toward a target: in dampTime seconds 99%
// of the gap is closed, whatever the frame steps.
class Damper {
public:
    // The fraction of the remaining gap to close in deltaTime; 1 with no
    // damping, 0 when no time passes.
    static float Fraction(float dampTime, float deltaTime);
};

}  // namespace engine
