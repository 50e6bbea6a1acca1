/*
 * Turns elapsed blend time into a weight; cuts return before the division, so time is positive
 * there.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlendDefinition::Weight(float elapsed) const {
    if (IsCut()) return 1.0f;
    const float t = Mathf::Clamp01(elapsed / time);
    return style == CameraBlendStyle::Linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
