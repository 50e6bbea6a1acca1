#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/FieldTable.h"
#include "Scripts/MapModel/MuseumObjectType.h"

// A museum stand, the item on it, or a painting; prefabIndex indexes the
// template array of its type.
struct MuseumObjectData {
    glm::ivec2 cell{0, 0};
    int level = 0;
    int prefabIndex = 0;
    MuseumObjectType type = MuseumObjectType::Stand;
    glm::ivec2 direction{0, 0};
};

template <>
struct FieldsOf<MuseumObjectData> {
    static constexpr auto fields = std::tuple{
        Field{"cell", &MuseumObjectData::cell},
        Field{"level", &MuseumObjectData::level},
        Field{"prefabIndex", &MuseumObjectData::prefabIndex},
        Field{"type", &MuseumObjectData::type},
        Field{"direction", &MuseumObjectData::direction},
    };
};
