#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/FieldTable.h"

// A ladder on one cell; direction is the facing as a cell offset.
struct LadderData {
    glm::ivec2 cell{0, 0};
    int bottomLevel = 0;
    int topLevel = 0;
    int prefabIndex = 0;
    glm::ivec2 direction{0, 0};
};

template <>
struct FieldsOf<LadderData> {
    static constexpr auto fields = std::tuple{
        Field{"cell", &LadderData::cell},
        Field{"bottomLevel", &LadderData::bottomLevel},
        Field{"topLevel", &LadderData::topLevel},
        Field{"prefabIndex", &LadderData::prefabIndex},
        Field{"direction", &LadderData::direction},
    };
};
