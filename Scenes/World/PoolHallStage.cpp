/*
 * Wires a generator, a builder and a build root together in the current scene, then feeds maps
 * through them. The constructor makes templates for an expected cell size, and Build makes them
 * again if a map brings another. The start views are computed from map data alone, so they need
 * neither a stage nor a finished build.
 */
#include "Scenes/World/PoolHallStage.h"

#include <algorithm>

#include "Scenes/World/PoolHallLighting.h"
#include "Scenes/World/PoolHallTemplates.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr float kEyeHeight = 4.5f;
constexpr size_t kCellsAhead = 4;

// The level map is stored row by row: with a width of 10, start cell (3, 2) is entry 23. A start
// outside the grid counts as level 0 instead of reading out of bounds.
int StartLevel(const PoolMapData& map) {
    const glm::ivec2 start = map.startCell;
    const bool inside = start.x >= 0 && start.y >= 0 && start.x < map.width && start.y < map.height;
    return inside ? map.levelMap[static_cast<size_t>(start.x + start.y * map.width)] : 0;
}

}  // namespace

PoolHallStage::PoolHallStage(float cellSize) : cellSize_(cellSize) {
    engine::GameObject* owner = engine::GameObject::Create("PoolMapGenerator");
    generator_ = owner->AddComponent<PoolMapGenerator>();
    builder_ = owner->AddComponent<PoolMapBuilder>();
    engine::GameObject* root = engine::GameObject::Create("BuildRoot");
    builder_->buildRoot = root->transform();
    generator_->builder = builder_;
    PoolHallTemplates::Assign(*builder_, cellSize_);
    PoolHallLighting::Apply();
}

void PoolHallStage::Build(std::shared_ptr<PoolMapData> map) {
    // The map is read here because the call below moves the pointer away. A null map skips this
    // check and is still passed on.
    if (map && static_cast<float>(map->cellSize) != cellSize_) {
        cellSize_ = static_cast<float>(map->cellSize);
        PoolHallTemplates::Assign(*builder_, cellSize_);
    }
    generator_->BuildFromMapData(std::move(map));
}

PoolHallStage::View PoolHallStage::StartView(const PoolMapData& map) {
    const float cs = static_cast<float>(map.cellSize);
    if (!map.slides.empty() && !map.slides.front().points.empty()) {
        const auto& points = map.slides.front().points;
        // The middle by count, not by length: of five points, the one at index 2.
        return StartView(map, points[points.size() / 2]);
    }
    // Without slides, down the way to the goal: the start lies nearest the
    // middle, so the middle itself would be underfoot.
    if (map.debugPathCells.size() > 1) {
        // Four cells ahead, or the last cell of a shorter path: three cells give index 2. The size
        // check above keeps the index at 1 or more, so the first path cell is not chosen.
        const glm::ivec2 ahead = map.debugPathCells[std::min(kCellsAhead, map.debugPathCells.size() - 1)];
        // The grid's y becomes world z. The target is as high as the eye, so this view is level.
        return StartView(map, {(ahead.x + 0.5f) * cs, StartLevel(map) * cs + kEyeHeight, (ahead.y + 0.5f) * cs});
    }
    return StartView(map, {map.width * cs * 0.5f, cs, map.height * cs * 0.5f});
}

PoolHallStage::View PoolHallStage::StartView(const PoolMapData& map, const glm::vec3& target) {
    const float cs = static_cast<float>(map.cellSize);
    const glm::ivec2 start = map.startCell;
    const glm::vec3 eye(start.x * cs + cs * 0.5f, StartLevel(map) * cs + kEyeHeight, start.y * cs + cs * 0.5f);
    const glm::vec3 forward = target - eye;
    // A target at the eye gives no direction to look in, so the view falls back to the identity
    // rotation (w comes first).
    if (glm::length(forward) < 1e-3f) return {eye, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    return {eye, engine::Quaternion::LookRotation(forward)};
}
