#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

// One hand-made slide of PoolSlideGenerator: either a curve through marker
// objects, or a composed path of a straight start, a curve in, a descending
// spiral, a curve out and a straight end.
struct SlidePath {
    std::string name = "Slide";
    // --- Manual Path ---
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    // --- Curve Settings ---
    int curveResolution = 20;  // samples per marker gap
    // --- Straight Start ---
    bool straightenStart = true;
    glm::vec3 startPos{0.0f, 12.0f, 0.0f};  // also the spiral's height when nothing comes before it
    glm::vec3 startDir{0.0f, -1.0f, 0.0f};
    float startStraightLength = 2.0f;
    // --- Curve In ---
    bool curveIn = true;
    std::vector<engine::Ref<engine::Transform>> controlPointsStart;
    // --- Spiral ---
    bool useSpiral = true;  // the composed path; off: the plain curve through controlPoints
    int spiralCount = 30;
    float spiralRadius = 3.0f;
    float spiralHeightStep = 0.25f;
    float spiralAngleDeg = 15.0f;
    // --- Curve Out ---
    bool curveOut = true;
    std::vector<engine::Ref<engine::Transform>> controlPointsEnd;
    // --- Straight End ---
    bool straightenEnd = true;
    glm::vec3 endDir{0.0f, -1.0f, 0.0f};
    float endStraightLength = 2.0f;
    // --- Material ---
    std::shared_ptr<engine::Material> slideMaterial;
};
