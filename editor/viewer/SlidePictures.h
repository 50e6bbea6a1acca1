#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "Scripts/MapModel/PoolMapData.h"

class PoolMapBuilder;
namespace engine {
class GameObject;
}

// What the viewer shows for the pictures of a stage's slides: each large
// pool seen whole from high over its far end, and a moment of each ride.
class SlidePictures {
public:
    struct Pose {
        glm::vec3 eye;
        glm::vec3 look;
    };

    // Looking back along large pool `index` (in leaf order) at its slides,
    // from just under the ceiling over the far end of its water; none when
    // the map has fewer large pools.
    static std::optional<Pose> PoolView(const PoolMapData& map, int index);
    // A lens wide enough for a whole pool from its end.
    static constexpr float kPoolFieldOfView = 75.0f;
    // Starts the player's ride on the built slide `index` (in map order);
    // false when there is no such slide.
    static bool StartRide(const PoolMapBuilder& builder, engine::GameObject& player, int index);
};
