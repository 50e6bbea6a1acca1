/*
 * Mixes two poses field by field; weight 0 gives a and weight 1 gives b.
 */
#include "engine/camera/CameraPose.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float weight) {
    CameraPose out;
    out.position = Vector3::Lerp(a.position, b.position, weight);
    out.rotation = Quaternion::Slerp(a.rotation, b.rotation, weight);
    out.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, weight);
    // Both planes share one weight, so two valid lenses mix to a valid one: near stays below far.
    out.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, weight);
    out.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, weight);
    return out;
}

}  // namespace engine
