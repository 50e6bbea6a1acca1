/*
 * Holds the record of one water slide and the field table through which the map readers fill it by
 * name. Member and entry belong together: a member without an entry is not read, and an entry
 * missing from a document makes both readers refuse it.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/FieldTable.h"
#include "Scripts/MapModel/SlideType.h"

// One water slide: a tube along a polyline of world points in riding order.
struct SlideData {
    std::string slideName;
    glm::ivec2 startCell{0, 0};
    glm::ivec2 endCell{0, 0};
    int startLevel = 0;
    int endLevel = 0;
    int materialIndex = 0;
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> knots;
    float radius = 1.2f;
    // PoolMapLimits allows 3 to 64.
    int sides = 12;
    SlideType type = SlideType::Straight;
    bool leftRail = true;
    bool rightRail = true;
};

// The quoted names are the keys looked up in the JSON, so renaming one makes documents with the
// old key unreadable.
template <>
struct FieldsOf<SlideData> {
    static constexpr auto fields = std::tuple{
        Field{"slideName", &SlideData::slideName},
        Field{"startCell", &SlideData::startCell},
        Field{"endCell", &SlideData::endCell},
        Field{"startLevel", &SlideData::startLevel},
        Field{"endLevel", &SlideData::endLevel},
        Field{"materialIndex", &SlideData::materialIndex},
        Field{"points", &SlideData::points},
        Field{"knots", &SlideData::knots},
        Field{"radius", &SlideData::radius},
        Field{"sides", &SlideData::sides},
        Field{"type", &SlideData::type},
        Field{"leftRail", &SlideData::leftRail},
        Field{"rightRail", &SlideData::rightRail},
    };
};
