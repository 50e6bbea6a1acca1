/*
 * Finds the parts of ceiling steps that stay open and makes panels to fill them. Open first groups
 * the existing dividers by the cell border they stand on, then works out for each border the
 * height range that needs closing and subtracts the dividers' ranges from it. Panels turns one
 * remaining stretch into dividers of the usual size. Neither changes the map or the given list, so
 * adding the panels is up to the caller.
 */
#include "Scripts/Generation/CeilingSteps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Faces closer than this are taken as closed: float panels meet float ceilings.
constexpr float kTolerance = 0.01f;

using Interval = std::pair<float, float>;
// An edge by its western or southern cell and side.
using Edge = std::pair<std::pair<int, int>, int>;

// Needed faces and dividers are matched through this key, so both must name a border by the same
// cell and side.
Edge EdgeOf(glm::ivec2 cell, Direction side) { return {{cell.x, cell.y}, static_cast<int>(side)}; }

// The edge a divider stands on, from its centre on the shared cell border.
Edge DividerEdge(const CeilingDividerData& divider, float cs) {
    const bool east = divider.direction == Direction::East;
    const float along = east ? divider.position.z : divider.position.x;
    const float across = east ? divider.position.x : divider.position.z;
    const int a = static_cast<int>(std::floor(along / cs));
    // The centre lies on a whole multiple of the cell size across the border, so rounding absorbs
    // float error where floor could slip a cell. With cell size 2, an East divider at x 8, z 3
    // gives column 4 - 1 = 3 and row floor(1.5) = 1.
    const int b = static_cast<int>(std::lround(across / cs)) - 1;
    return east ? EdgeOf({b, a}, Direction::East) : EdgeOf({a, b}, Direction::North);
}

// The open height range over the face between a and b that must be closed.
bool NeededFace(const HallGeometry& hall, glm::ivec2 a, glm::ivec2 b, Interval& face) {
    const bool wallA = hall.IsWall(a), wallB = hall.IsWall(b);
    if (wallA && wallB) return false;
    if (wallA || wallB) {
        const glm::ivec2 open = wallA ? b : a, wall = wallA ? a : b;
        // The range is not reordered here: a wall reaching up to or past the open cell's ceiling
        // gives a zero or negative height, which the final test reads as nothing to close.
        face = {hall.WallTop(wall), hall.CeilingHeight(open)};
    } else {
        const float ca = hall.CeilingHeight(a), cb = hall.CeilingHeight(b);
        face = {std::min(ca, cb), std::max(ca, cb)};
    }
    return face.second - face.first > kTolerance;
}

// What of face the covers leave open.
std::vector<Interval> Uncovered(Interval face, std::vector<Interval> covers) {
    // Sorting by lower end lets one upward sweep find the gaps, with from marking how far the face
    // is closed. A face from 6 to 10 with a cover from 6 to 8 leaves 8 to 10. Covers may overlap
    // or reach beyond the face.
    std::sort(covers.begin(), covers.end());
    std::vector<Interval> open;
    float from = face.first;
    for (const Interval& cover : covers) {
        if (cover.first > from + kTolerance) open.emplace_back(from, std::min(cover.first, face.second));
        from = std::max(from, cover.second);
        if (from >= face.second - kTolerance) break;
    }
    if (face.second - from > kTolerance) open.emplace_back(from, face.second);
    open.erase(std::remove_if(open.begin(), open.end(), [](const Interval& i) { return i.second - i.first <= kTolerance; }),
               open.end());
    return open;
}

}  // namespace

std::vector<CeilingSteps::Step> CeilingSteps::Open(const HallGeometry& hall,
                                                   const std::vector<CeilingDividerData>& dividers) {
    const float cs = hall.cellSize();
    std::map<Edge, std::vector<Interval>> covers;
    for (const CeilingDividerData& divider : dividers) {
        // A divider's position is its centre, so its range extends half its height both ways.
        const float half = divider.scale.y * 0.5f;
        covers[DividerEdge(divider, cs)].emplace_back(divider.position.y - half, divider.position.y + half);
    }
    std::vector<Step> steps;
    const PoolMapData& map = hall.map();
    for (int x = 0; x < map.width; ++x) {
        for (int z = 0; z < map.height; ++z) {
            for (const auto& [side, step] : {std::pair{Direction::East, glm::ivec2(1, 0)},
                                              std::pair{Direction::North, glm::ivec2(0, 1)}}) {
                const glm::ivec2 cell(x, z), next = cell + step;
                Interval face;
                // NeededFace writes face before it returns true, but not for two walls, so face is
                // read only after this test.
                if (!hall.InGrid(next) || !NeededFace(hall, cell, next, face)) continue;
                const auto found = covers.find(EdgeOf(cell, side));
                for (const Interval& open : Uncovered(face, found == covers.end() ? std::vector<Interval>{} : found->second))
                    steps.push_back({cell, side, open.first, open.second});
            }
        }
    }
    return steps;
}

std::vector<CeilingDividerData> CeilingSteps::Panels(const Step& step, float cellSize) {
    const float cs = cellSize;
    // The tolerance keeps float noise from adding a panel: a height of 4.001 with cell size 2
    // still needs two. At least one is made, even for a very thin stretch.
    const int count = std::max(1, static_cast<int>(std::ceil((step.top - step.bottom) / cs - kTolerance)));
    std::vector<CeilingDividerData> panels;
    const float fx = static_cast<float>(step.cell.x), fz = static_cast<float>(step.cell.y);
    for (int i = 0; i < count; ++i) {
        CeilingDividerData panel;
        // Stacking starts at the top, so any excess hangs below the step. For 7 to 10 with cell
        // size 2 the centres are 9 and 7, and the lower panel reaches down to 6.
        const float y = step.top - cs * (static_cast<float>(i) + 0.5f);
        if (step.side == Direction::East) {
            panel.position = glm::vec3((1.0f + fx) * cs, y, (0.5f + fz) * cs);
            panel.scale = glm::vec3(0.1f, cs, cs);
        } else {
            panel.position = glm::vec3((0.5f + fx) * cs, y, (1.0f + fz) * cs);
            panel.scale = glm::vec3(cs, cs, 0.1f);
        }
        panel.direction = step.side;
        panel.prefabIndex = 0;
        panels.push_back(panel);
    }
    return panels;
}
