#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/internal/FrameLighting.h"

namespace engine {

// Which point lights reach which part of the ground plane: a grid of square
// cells over x and z, each listing up to kLightsPerCell lights (the
// strongest at the cell's centre). A surface then weighs only the few lights
// of its cell, however many a stage has; a light reaches all heights.
class LightGrid {
public:
    static constexpr int kLightsPerCell = 8;
    static constexpr int kMaxCellsPerSide = 128;
    static constexpr int kMaxLights = 2048;  // the smallest GLES 3.0 texture width
    static constexpr float kPreferredCellSize = 4.0f;

    // Lights past kMaxLights are left out.
    void Build(const std::vector<PointLightData>& lights);

    const std::vector<PointLightData>& lights() const { return lights_; }
    glm::vec2 origin() const { return origin_; }  // world x, z of the first cell's corner
    float cellSize() const { return cellSize_; }
    glm::ivec2 size() const { return size_; }     // cells along x, z
    // kLightsPerCell light numbers a cell (index + 1; 0 ends the list), cells
    // row by row along x.
    const std::vector<std::uint16_t>& cells() const { return cells_; }
    // The light numbers of a cell, in no order; empty outside the grid.
    std::vector<int> LightsAt(const glm::vec3& worldPosition) const;

private:
    void ChooseArea();
    void AssignLight(int index);

    std::vector<PointLightData> lights_;
    glm::vec2 origin_{0.0f};
    float cellSize_ = kPreferredCellSize;
    glm::ivec2 size_{1, 1};
    std::vector<std::uint16_t> cells_;
    std::vector<float> weights_;  // beside cells_: how strongly each listed light reaches
};

}  // namespace engine
