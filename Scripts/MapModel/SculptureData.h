#pragma once

#include <tuple>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/FieldTable.h"
#include "engine/math/RectInt.h"

// A sculpture in a pool, with the room of the partition leaf it stands in.
struct SculptureData {
    int prefabIndex = 0;
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  // (w, x, y, z): all zero until set
    glm::vec3 scale{0.0f, 0.0f, 0.0f};
    engine::RectInt roomRect;
    int level = 0;
};

template <>
struct FieldsOf<SculptureData> {
    static constexpr auto fields = std::tuple{
        Field{"prefabIndex", &SculptureData::prefabIndex},
        Field{"position", &SculptureData::position},
        Field{"rotation", &SculptureData::rotation},
        Field{"scale", &SculptureData::scale},
        Field{"roomRect", &SculptureData::roomRect},
        Field{"level", &SculptureData::level},
    };
};
