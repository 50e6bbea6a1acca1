#include "engine/camera/Damper.h"

#include <cmath>

namespace engine {
namespace {
// ln(100): after dampTime seconds 1% of the gap remains.
constexpr float kLogNegligibleResidual = 4.60517019f;
}  // namespace

float Damper::Fraction(float dampTime, float deltaTime) {
    if (dampTime <= 0.0f) return 1.0f;
    if (deltaTime <= 0.0f) return 0.0f;
    return 1.0f - std::exp(-kLogNegligibleResidual * deltaTime / dampTime);
}

}  // namespace engine
