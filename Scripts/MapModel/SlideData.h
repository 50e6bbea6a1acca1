#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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
    int sides = 12;
    SlideType type = SlideType::Straight;
    bool leftRail = true;
    bool rightRail = true;
};
