/*
 * Holds one raised landing as a plain record, with a table that lets the generic field visitors
 * reach its members by name.
 */
#pragma once

#include <tuple>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/FieldTable.h"

// A raised landing of sizeX x sizeY cells whose lowest corner is cell.
struct IslandData {
    // With the default sizes, cell (4, 6) covers (4, 6) to (6, 8).
    glm::ivec2 cell{0, 0};
    int level = 0;
    int sizeX = 3;
    int sizeY = 3;
    int prefabIndex = 0;
    bool hasLadder = false;
    Direction direction = Direction::North;
};

template <>
struct FieldsOf<IslandData> {
    // VisitFields fails to compile if a member is not listed here.
    static constexpr auto fields = std::tuple{
        Field{"cell", &IslandData::cell},
        Field{"level", &IslandData::level},
        Field{"sizeX", &IslandData::sizeX},
        Field{"sizeY", &IslandData::sizeY},
        Field{"prefabIndex", &IslandData::prefabIndex},
        Field{"hasLadder", &IslandData::hasLadder},
        Field{"direction", &IslandData::direction},
    };
};
