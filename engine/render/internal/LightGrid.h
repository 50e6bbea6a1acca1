#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/internal/FrameLighting.h"

namespace engine {

// Which point lights reach which part of space: a grid of boxes, each
// listing up to kLightsPerCell of the lights whose sphere of range touches
// it (the strongest at its centre). A surface then weighs only the few
// lights of its cell, however many a stage has; a floor far below a
// ceiling light that still reaches the walls beside it does not list it.
class LightGrid {
public:
    static constexpr int kLightsPerCell = 8;
    static constexpr int kMaxCellsPerSide = 128;  // along x and along z
    static constexpr int kMaxSlices = 16;         // along y
    static constexpr int kMaxLights = 2048;       // the smallest GLES 3.0 texture width
    static constexpr float kPreferredCellSize = 2.0f;

    // Lights past kMaxLights are left out.
    void Build(const std::vector<PointLightData>& lights);

    const std::vector<PointLightData>& lights() const { return lights_; }
    glm::vec3 origin() const { return origin_; }      // the first cell's lowest corner
    glm::vec3 cellSize() const { return cellSize_; }  // along x, y, z
    glm::ivec3 size() const { return size_; }         // cells along x, y, z
    // kLightsPerCell light numbers a cell (index + 1; 0 ends the list),
    // cells along x, then z, then y: each slice of height a x-by-z image.
    const std::vector<std::uint16_t>& cells() const { return cells_; }
    // The light numbers of a cell, in no order; empty outside the grid.
    std::vector<int> LightsAt(const glm::vec3& worldPosition) const;
    // How often a light reaching a cell was left out of its full list: where
    // it is not zero a light stops short at a cell's edge.
    int leftOut() const { return leftOut_; }

private:
    void ChooseArea();
    void AssignLight(int index);
    size_t CellIndex(const glm::ivec3& cell) const;

    std::vector<PointLightData> lights_;
    glm::vec3 origin_{0.0f};
    glm::vec3 cellSize_{kPreferredCellSize};
    glm::ivec3 size_{1, 1, 1};
    std::vector<std::uint16_t> cells_;
    std::vector<float> weights_;  // beside cells_: how strongly each listed light reaches
    int leftOut_ = 0;
};

}  // namespace engine
