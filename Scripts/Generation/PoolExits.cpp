/*
 * Decides whether a wader can leave a pool and, if not, which pool cell can be turned into a
 * stair. The constructor marks the cells taken by spiral stairs and floods the dry floor outward
 * from the start cell; both marks are taken once, so later changes to tiles, holes or spiral
 * stairs need a new PoolExits to show in them. Each query then floods the water from the given
 * point with Wade and returns at the first cell that fits and that DryLanding accepts. MakeExit
 * writes the stair into the map it is handed.
 */
#include "Scripts/Generation/PoolExits.h"

#include <algorithm>
#include <deque>

#include <glm/geometric.hpp>

#include "Scripts/Generation/SlideRules.h"
#include "Scripts/MapModel/ShapeType.h"

namespace {

constexpr glm::ivec2 kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

ShapeType StairRisingToward(glm::ivec2 step) {
    if (step.x > 0) return ShapeType::StairEast;
    if (step.x < 0) return ShapeType::StairWest;
    return step.y > 0 ? ShapeType::StairNorth : ShapeType::StairSouth;
}

// Inverse of StairRisingToward; a shape that is no stair gives an empty result, which IsExitStair
// relies on.
std::optional<glm::ivec2> RiseOf(int shape) {
    switch (static_cast<ShapeType>(shape)) {
        case ShapeType::StairNorth: return glm::ivec2(0, 1);
        case ShapeType::StairSouth: return glm::ivec2(0, -1);
        case ShapeType::StairEast: return glm::ivec2(1, 0);
        case ShapeType::StairWest: return glm::ivec2(-1, 0);
        default: return std::nullopt;
    }
}

float SegmentPointDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping t keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (6, 3)
    // gives 24 / 16 = 1.5, cut to 1, and is measured from (4, 0). A segment of almost no length,
    // such as a vertical tube seen from above, uses t 0 to avoid dividing by zero.
    const float t = length2 > 1e-8f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

PoolExits::PoolExits(const PoolMapData& map) : hall_(map), blocked_(map.tileMap.size(), 0) {
    for (const StairSpiralData& stair : map.stairspirals) {
        const glm::ivec2 post = SlideRules::PostCell(stair);
        if (hall_.InGrid(post)) blocked_[static_cast<size_t>(post.x + post.y * map.width)] = 1;
    }
    MarkDryFloorFromStart();
}

bool PoolExits::HasWayOut(const glm::vec3& point) const {
    if (!AnyDryFloor()) return false;
    for (const glm::ivec2 cell : Wade(point))
        if (IsExitStair(cell) && DryLanding(cell)) return true;
    return false;
}

std::optional<glm::ivec2> PoolExits::BestExitCell(const glm::vec3& point) const {
    if (!AnyDryFloor()) return std::nullopt;
    // Wade lists cells by number of steps, so the first match is a nearest one. Requiring
    // PoolFloor leaves out cells that are already stairs.
    for (const glm::ivec2 cell : Wade(point))
        if (hall_.Tile(cell) == TileType::PoolFloor && DryLanding(cell)) return cell;
    return std::nullopt;
}

void PoolExits::MakeExit(PoolMapData& map, glm::ivec2 cell) const {
    const std::optional<glm::ivec2> landing = DryLanding(cell);
    if (!landing) return;
    const size_t i = static_cast<size_t>(cell.x + cell.y * map.width);
    map.tileMap[i] = static_cast<int>(TileType::Floor);
    // The step from cell to landing gives the direction: a landing at (6, 3) beside cell (5, 3) is
    // a step of (1, 0), a stair rising east.
    map.shapeMap[i] = static_cast<int>(StairRisingToward(*landing - cell));
    map.edgeMap[i] = 0;
}

std::vector<glm::ivec2> PoolExits::Wade(const glm::vec3& point) const {
    const glm::ivec2 start = hall_.CellOf(point);
    // A point off the grid or out of the water gives an empty list. The start cell itself is
    // listed without a Wadeable test.
    if (!hall_.InGrid(start) || !hall_.InWater(start)) return {};
    const PoolMapData& map = hall_.map();
    const int level = hall_.Level(start);
    std::vector<char> seen(map.tileMap.size(), 0);
    seen[static_cast<size_t>(start.x + start.y * map.width)] = 1;
    std::vector<glm::ivec2> order{start};
    std::deque<glm::ivec2> queue{start};
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        for (const glm::ivec2 step : kSteps) {
            const glm::ivec2 next = cell + step;
            if (!hall_.InGrid(next) || seen[static_cast<size_t>(next.x + next.y * map.width)]) continue;
            if (!Wadeable(next, level)) continue;
            // The first move leaves from where the player stands, not from the cell's middle.
            const glm::vec2 from = cell == start ? glm::vec2(point.x, point.z) : Middle(cell);
            if (!MoveClear(from, Middle(next), hall_.FloorTop(cell))) continue;
            // Cells are marked when queued, so none is listed twice; a cell refused by MoveClear
            // stays unmarked and may still be entered from another side.
            seen[static_cast<size_t>(next.x + next.y * map.width)] = 1;
            order.push_back(next);
            queue.push_back(next);
        }
    }
    return order;
}

bool PoolExits::Wadeable(glm::ivec2 cell, int level) const {
    if (!hall_.InWater(cell) || hall_.Level(cell) != level) return false;
    if (blocked_[static_cast<size_t>(cell.x + cell.y * hall_.map().width)]) return false;
    const TileType tile = hall_.Tile(cell);
    return tile == TileType::PoolFloor || IsExitStair(cell);
}

bool PoolExits::LowTubeNear(glm::vec2 point, float floorTop) const {
    const glm::ivec2 cell = hall_.CellOf({point.x, 0.0f, point.y});
    if (!hall_.InGrid(cell)) return false;
    for (const LowTube& tube : LowTubesOver(floorTop)[static_cast<size_t>(cell.x + cell.y * hall_.map().width)])
        if (SegmentPointDistance(tube.a, tube.b, point) < tube.reach) return true;
    return false;
}

const std::vector<std::vector<PoolExits::LowTube>>& PoolExits::LowTubesOver(float floorTop) const {
    const auto found = lowTubes_.find(floorTop);
    // Keyed by the exact floor height. The stretches are gathered on the first query for a height
    // and kept, so later changes to the slides do not reach a height already asked for. std::map
    // keeps its entries in place, so the returned reference survives later insertions.
    if (found != lowTubes_.end()) return found->second;
    const PoolMapData& map = hall_.map();
    std::vector<std::vector<LowTube>>& cells = lowTubes_[floorTop];
    cells.resize(map.tileMap.size());
    const float headroom = floorTop + SlideRules::kPlayerHeight;
    for (const SlideData& slide : map.slides) {
        const float r = slide.radius;
        for (size_t i = 0; i + 1 < slide.points.size(); ++i) {
            const glm::vec3 a = slide.points[i], b = slide.points[i + 1];
            // A stretch counts only when its height band, widened by the radius at both ends,
            // overlaps the space from the floor to headroom; one that just touches either limit is
            // left out.
            if (std::min(a.y, b.y) - r >= headroom || std::max(a.y, b.y) + r <= floorTop) continue;
            // Widening the tube by the player's radius lets the player be tested as a point.
            const LowTube tube{{a.x, a.z}, {b.x, b.z}, r + SlideRules::kPlayerRadius};
            const glm::ivec2 lo = hall_.CellOf(glm::min(a, b) - glm::vec3(tube.reach));
            const glm::ivec2 hi = hall_.CellOf(glm::max(a, b) + glm::vec3(tube.reach));
            for (int x = std::max(lo.x, 0); x <= std::min(hi.x, map.width - 1); ++x)
                for (int z = std::max(lo.y, 0); z <= std::min(hi.y, map.height - 1); ++z)
                    cells[static_cast<size_t>(x + z * map.width)].push_back(tube);
        }
    }
    return cells;
}

// A straight walk from a to b passes no low tube.
bool PoolExits::MoveClear(glm::vec2 a, glm::vec2 b, float floorTop) const {
    // The point of departure is not sampled: from (1, 1) to (3, 1) the tests fall at x 1.5, 2, 2.5
    // and 3.
    for (const float t : {0.25f, 0.5f, 0.75f, 1.0f})
        if (LowTubeNear(a + (b - a) * t, floorTop)) return false;
    return true;
}

glm::vec2 PoolExits::Middle(glm::ivec2 cell) const {
    return (glm::vec2(cell) + 0.5f) * hall_.cellSize();
}

std::optional<glm::ivec2> PoolExits::DryLanding(glm::ivec2 cell) const {
    // The stair rises one level from the pool floor; its top must reach the dry floor.
    if (hall_.cellSize() + HallGeometry::kWaterOffset < 0.0f) return std::nullopt;
    const PoolMapData& map = hall_.map();
    const auto lands = [&](glm::ivec2 step) {
        const glm::ivec2 dry = cell + step;
        if (!hall_.InGrid(dry) || hall_.InWater(dry) || hall_.Tile(dry) != TileType::Floor) return false;
        const size_t i = static_cast<size_t>(dry.x + dry.y * map.width);
        return dryReach_[i] && map.shapeMap[i] == static_cast<int>(ShapeType::Flat) &&
               hall_.Level(dry) == hall_.Level(cell);
    };
    // An existing stair can only land where it rises; a bare pool cell takes the first side that
    // fits, in the order east, west, north, south.
    if (IsExitStair(cell)) {
        const glm::ivec2 rise = *RiseOf(map.shapeMap[static_cast<size_t>(cell.x + cell.y * map.width)]);
        return lands(rise) ? std::optional<glm::ivec2>(cell + rise) : std::nullopt;
    }
    for (const glm::ivec2 step : kSteps)
        if (lands(step)) return cell + step;
    return std::nullopt;
}

bool PoolExits::IsExitStair(glm::ivec2 cell) const {
    const PoolMapData& map = hall_.map();
    return hall_.InWater(cell) && hall_.Tile(cell) == TileType::Floor &&
           RiseOf(map.shapeMap[static_cast<size_t>(cell.x + cell.y * map.width)]).has_value();
}

bool PoolExits::AnyDryFloor() const {
    return std::find(dryReach_.begin(), dryReach_.end(), 1) != dryReach_.end();
}

void PoolExits::MarkDryFloorFromStart() {
    const PoolMapData& map = hall_.map();
    dryReach_.assign(map.tileMap.size(), 0);
    const auto dry = [&](glm::ivec2 cell) {
        if (!hall_.InGrid(cell) || hall_.InWater(cell) || hall_.Tile(cell) != TileType::Floor) return false;
        const size_t i = static_cast<size_t>(cell.x + cell.y * map.width);
        const bool holed = i < map.holeMap.size() && map.holeMap[i] != 0;
        const bool marked = i < map.slideMap.size() && map.slideMap[i] != 0;
        return !holed && !marked;
    };
    // A start cell that is not dry leaves dryReach_ all zero, and then HasWayOut answers false and
    // BestExitCell answers none for every point.
    if (!dry(map.startCell)) return;
    std::deque<glm::ivec2> queue{map.startCell};
    dryReach_[static_cast<size_t>(map.startCell.x + map.startCell.y * map.width)] = 1;
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        for (const glm::ivec2 step : kSteps) {
            const glm::ivec2 next = cell + step;
            if (!dry(next) || dryReach_[static_cast<size_t>(next.x + next.y * map.width)]) continue;
            dryReach_[static_cast<size_t>(next.x + next.y * map.width)] = 1;
            queue.push_back(next);
        }
    }
}
