#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Where the ears are, in the engine's left-handed world frame (x East, y up,
// z North). Turns world points into OpenAL's right-handed listener frame
// (x right, y up, -z ahead), so that a point to the listener's right is heard
// on the right.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The point as OpenAL should place it relative to the listener. With a
    // spatial blend below 1 the direction leans toward straight ahead (heard
    // in the middle); at 0 the sound sits on the listener.
    glm::vec3 ToOpenAL(const glm::vec3& worldPoint, float spatialBlend) const;
};

}  // namespace engine
