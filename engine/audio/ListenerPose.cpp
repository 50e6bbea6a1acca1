#include "engine/audio/ListenerPose.h"

#include <algorithm>

namespace engine {

glm::vec3 ListenerPose::ToOpenAL(const glm::vec3& worldPoint, float spatialBlend) const {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f) return glm::vec3(0.0f);
    const glm::vec3 local = glm::inverse(rotation) * (worldPoint - position);
    const float distance = glm::length(local);
    if (distance < 1e-6f) return glm::vec3(0.0f);
    // Keep the distance (attenuation is blended by the rolloff) and bend the
    // direction toward the front as the blend falls.
    const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    glm::vec3 direction = glm::mix(ahead, local / distance, blend);
    const float directionLength = glm::length(direction);
    direction = directionLength > 1e-6f ? direction / directionLength : ahead;
    const glm::vec3 placed = direction * distance;
    return glm::vec3(placed.x, placed.y, -placed.z);
}

}  // namespace engine
