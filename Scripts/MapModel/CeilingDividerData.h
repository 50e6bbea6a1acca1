#pragma once

#include <tuple>

#include <glm/vec3.hpp>

#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/FieldTable.h"

// A wall panel under the ceiling, centred at position with world size scale.
struct CeilingDividerData {
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::vec3 scale{0.0f, 0.0f, 0.0f};
    Direction direction = Direction::North;
    int prefabIndex = 0;
};

template <>
struct FieldsOf<CeilingDividerData> {
    static constexpr auto fields = std::tuple{
        Field{"position", &CeilingDividerData::position},
        Field{"scale", &CeilingDividerData::scale},
        Field{"direction", &CeilingDividerData::direction},
        Field{"prefabIndex", &CeilingDividerData::prefabIndex},
    };
};
