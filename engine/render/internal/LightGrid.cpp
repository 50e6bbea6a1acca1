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
    const size_t slots = static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) * kLightsPerCell;
    cells_.assign(slots, 0);
    weights_.assign(slots, 0.0f);
    for (int i = 0; i < static_cast<int>(lights_.size()); ++i) AssignLight(i);
}

void LightGrid::ChooseArea() {
    if (lights_.empty()) {
        origin_ = glm::vec2(0.0f);
        cellSize_ = kPreferredCellSize;
        size_ = glm::ivec2(1, 1);
        return;
    }
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const PointLightData& light : lights_) {
        const glm::vec2 at(light.position.x, light.position.z);
        lo = glm::min(lo, at - light.range);
        hi = glm::max(hi, at + light.range);
    }
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    cellSize_ = std::max(kPreferredCellSize, std::max(extent.x, extent.y) / kMaxCellsPerSide);
    origin_ = lo;
    size_ = glm::clamp(glm::ivec2(glm::ceil(extent / cellSize_)), glm::ivec2(1), glm::ivec2(kMaxCellsPerSide));
}

// The light joins every cell its circle touches; a full cell keeps its
// strongest lights.
void LightGrid::AssignLight(int index) {
    const PointLightData& light = lights_[static_cast<size_t>(index)];
    const glm::vec2 at(light.position.x, light.position.z);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((at - light.range - origin_) / cellSize_)), glm::ivec2(0));
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::floor((at + light.range - origin_) / cellSize_)), size_ - glm::ivec2(1));
    const float strength = Luminance(light.color);
    if (strength <= 0.0f) return;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::vec2 cellLo = origin_ + glm::vec2(x, z) * cellSize_;
            const glm::vec2 nearest = glm::clamp(at, cellLo, cellLo + cellSize_);
            if (glm::distance(nearest, at) > light.range) continue;
            const float toCentre = glm::distance(cellLo + cellSize_ * 0.5f, at) / light.range;
            const float weight = strength * (1.0f + std::max(0.0f, 1.0f - toCentre * toCentre));
            const size_t base = (static_cast<size_t>(z) * static_cast<size_t>(size_.x) + static_cast<size_t>(x)) *
                                kLightsPerCell;
            auto weakest = std::min_element(weights_.begin() + static_cast<std::ptrdiff_t>(base),
                                            weights_.begin() + static_cast<std::ptrdiff_t>(base + kLightsPerCell));
            const size_t slot = static_cast<size_t>(weakest - weights_.begin());
            const bool free = cells_[slot] == 0;
            if (!free && *weakest >= weight) continue;
            cells_[slot] = static_cast<std::uint16_t>(index + 1);
            *weakest = weight;
        }
    }
}

std::vector<int> LightGrid::LightsAt(const glm::vec3& worldPosition) const {
    const glm::ivec2 cell(glm::floor((glm::vec2(worldPosition.x, worldPosition.z) - origin_) / cellSize_));
    if (glm::any(glm::lessThan(cell, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(cell, size_))) return {};
    std::vector<int> numbers;
    const size_t base = (static_cast<size_t>(cell.y) * static_cast<size_t>(size_.x) + static_cast<size_t>(cell.x)) *
                        kLightsPerCell;
    for (size_t i = base; i < base + kLightsPerCell; ++i)
        if (cells_[i] != 0) numbers.push_back(cells_[i]);
    return numbers;
}

}  // namespace engine
