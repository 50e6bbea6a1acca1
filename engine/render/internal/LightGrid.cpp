/*
 * Build copies the lights, lays a grid of boxes over their combined reach and files each light
 * into the cells its sphere touches. cells_ and weights_ run in parallel, kLightsPerCell slots a
 * cell, and the weights decide who stays once a cell is full. LightsAt finds a cell from a world
 * position and reads the same slots back. Build refills both arrays with zeros, so nothing carries
 * over from one call to the next.
 */
#include "engine/render/internal/LightGrid.h"

#include <algorithm>

namespace engine {
namespace {

float Luminance(const glm::vec3& c) { return glm::dot(c, glm::vec3(0.3f, 0.59f, 0.11f)); }

}  // namespace

void LightGrid::Build(const std::vector<PointLightData>& lights) {
    const size_t kept = std::min(lights.size(), static_cast<size_t>(kMaxLights));
    lights_.assign(lights.begin(), lights.begin() + static_cast<std::ptrdiff_t>(kept));
    ChooseArea();
    const size_t slots = static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) *
                         static_cast<size_t>(size_.z) * kLightsPerCell;
    cells_.assign(slots, 0);
    weights_.assign(slots, 0.0f);
    leftOut_ = 0;
    for (int i = 0; i < static_cast<int>(lights_.size()); ++i) AssignLight(i);
}

// Cells of the preferred size over the lights' reach, wider where that
// would take more cells than allowed.
void LightGrid::ChooseArea() {
    // Without lights the box below would keep its inverted start values, so one empty cell stands
    // in.
    if (lights_.empty()) {
        origin_ = glm::vec3(0.0f);
        cellSize_ = glm::vec3(kPreferredCellSize);
        size_ = glm::ivec3(1);
        return;
    }
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const PointLightData& light : lights_) {
        lo = glm::min(lo, light.position - light.range);
        hi = glm::max(hi, light.position + light.range);
    }
    const glm::vec3 extent = glm::max(hi - lo, glm::vec3(1e-3f));
    // x and z share one cell width, set by the longer side: 100 units keep cells of 2, while 300
    // units need 300 / 128 = 2.34. Height has its own limit, so 40 units over 16 slices give 2.5.
    const float across = std::max(kPreferredCellSize, std::max(extent.x, extent.z) / kMaxCellsPerSide);
    const float up = std::max(kPreferredCellSize, extent.y / kMaxSlices);
    cellSize_ = glm::vec3(across, up, across);
    origin_ = lo;
    const glm::ivec3 most(kMaxCellsPerSide, kMaxSlices, kMaxCellsPerSide);
    size_ = glm::clamp(glm::ivec3(glm::ceil(extent / cellSize_)), glm::ivec3(1), most);
}

size_t LightGrid::CellIndex(const glm::ivec3& cell) const {
    // In a grid of size (4, 2, 3), cell (1, 1, 2) is in row 1 * 3 + 2 = 5 and starts at slot (5 *
    // 4 + 1) * 8 = 168. The fragment shader computes the same row, so the two must change
    // together.
    const size_t row = static_cast<size_t>(cell.y) * static_cast<size_t>(size_.z) + static_cast<size_t>(cell.z);
    return (row * static_cast<size_t>(size_.x) + static_cast<size_t>(cell.x)) * kLightsPerCell;
}

// The light joins every cell its sphere touches; a full cell keeps its
// strongest lights.
void LightGrid::AssignLight(int index) {
    const PointLightData& light = lights_[static_cast<size_t>(index)];
    const float strength = Luminance(light.color);
    // A black light would get weight 0, which marks a free slot.
    if (strength <= 0.0f) return;
    const glm::ivec3 first =
        glm::max(glm::ivec3(glm::floor((light.position - light.range - origin_) / cellSize_)), glm::ivec3(0));
    // A sphere ending exactly on the grid's far face gives an index equal to size_, hence the
    // clamp.
    const glm::ivec3 last =
        glm::min(glm::ivec3(glm::floor((light.position + light.range - origin_) / cellSize_)), size_ - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const glm::vec3 cellLo = origin_ + glm::vec3(x, y, z) * cellSize_;
                const glm::vec3 nearest = glm::clamp(light.position, cellLo, cellLo + cellSize_);
                // The index range is a box around the sphere, and its corner cells may lie out of
                // reach.
                if (glm::distance(nearest, light.position) > light.range) continue;
                const float toCentre = glm::distance(cellLo + cellSize_ * 0.5f, light.position) / light.range;
                // The weight runs from twice the strength at the cell's centre, through 1.75 times
                // at half the range, down to the bare strength from the full range on.
                const float weight = strength * (1.0f + std::max(0.0f, 1.0f - toCentre * toCentre));
                const auto base = weights_.begin() + static_cast<std::ptrdiff_t>(CellIndex({x, y, z}));
                // Free slots weigh 0 and min_element returns the first minimum, so a cell fills
                // from the front and a 0 ends its list.
                const auto weakest = std::min_element(base, base + kLightsPerCell);
                const size_t slot = static_cast<size_t>(weakest - weights_.begin());
                // Counts either way: the newcomer is turned away or it pushes out the weakest. A
                // tie keeps the light already listed.
                if (cells_[slot] != 0) ++leftOut_;
                if (cells_[slot] != 0 && *weakest >= weight) continue;
                cells_[slot] = static_cast<std::uint16_t>(index + 1);
                *weakest = weight;
            }
        }
    }
}

std::vector<int> LightGrid::LightsAt(const glm::vec3& worldPosition) const {
    // floor sends a point just below the origin to -1, which is rejected; plain truncation would
    // put it in cell 0.
    const glm::ivec3 cell(glm::floor((worldPosition - origin_) / cellSize_));
    if (glm::any(glm::lessThan(cell, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(cell, size_))) return {};
    std::vector<int> numbers;
    const size_t base = CellIndex(cell);
    for (size_t i = base; i < base + kLightsPerCell; ++i)
        if (cells_[i] != 0) numbers.push_back(cells_[i]);
    return numbers;
}

}  // namespace engine
