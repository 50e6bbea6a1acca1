#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Building/SlidePath.h"
#include "engine/core/CommandTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/geometry/Mesh.h"

// Design-time modelling of slide tubes by hand, apart from the slides the map
// builder makes from map data. A path becomes a scene object at the origin
// holding a tube mesh around the path's points (world coordinates).
class PoolSlideGenerator : public engine::Behaviour<PoolSlideGenerator> {
public:
    // --- Slides ---
    std::vector<SlidePath> slides;
    // --- Mesh Settings ---
    float slideRadius = 1.5f;
    int radialSegments = 12;
    // --- Export Settings ---
    std::string exportFolder = "Assets/";

    static const engine::CommandTable<PoolSlideGenerator>& Commands();
    bool RunCommand(const std::string& text) { return Commands().Run(*this, text); }

    // "Generate & Export All Slides": exports nothing yet.
    void GenerateAll();

private:
    friend class PoolSlideGeneratorTestAccess;

    engine::GameObject* GenerateSlide(const SlidePath& slide);
    // A Catmull-Rom curve through the markers; the last marker is never reached.
    std::vector<glm::vec3> SampleBezierCurve(const std::vector<engine::Ref<engine::Transform>>& controlPoints,
                                             int resolution) const;
    static std::vector<glm::vec3> GenerateStraightLine(glm::vec3 start, glm::vec3 dir, float length, float step);
    // Around the vertical axis through the world origin.
    static std::vector<glm::vec3> GenerateSpiral(int count, float radius, float heightStep, float angleDeg,
                                                 float startY);
    std::shared_ptr<engine::Mesh> GenerateTubeMeshFromPoints(const std::vector<glm::vec3>& points) const;
    static glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
};
