/*
 * Checks a finished map and collects every broken rule as a RuleBreak, changing nothing in the
 * map. Check first makes sure the grids fit the map's size, then builds one HallGeometry and
 * passes it with a shared result list through the slide, pool, prop and ceiling checks. Each of
 * these appends to the list, so the order of the calls is the order of the report. The slide rules
 * work on sets that SlideSets puts together from three parallel lists.
 */
#include "Scripts/Generation/StageRules.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/Generation/CeilingSteps.h"
#include "Scripts/Generation/PoolExits.h"
#include "Scripts/MapModel/MuseumObjectType.h"
#include "Scripts/MapModel/RoomType.h"

namespace {

// Slack for comparing a stand's computed height with the floor top, since both are floats.
constexpr float kOnFloor = 0.01f;
// A pool's sculpture stands one unit below the middle of its water, which at
// a cell size of 4 sinks its half-unit plinth into the pool floor; deeper
// than the plinth it is buried.
constexpr float kSunkPlinth = 0.55f;

std::string CellText(glm::ivec2 cell) { return fmt::format("({}, {})", cell.x, cell.y); }

// A map with a zero or negative side counts as 0 cells. Its empty grids would pass the size test,
// so the last line refuses it. The cast comes before the product so that it is computed in size_t.
bool GridsCoverMap(const PoolMapData& map) {
    const size_t cells = map.width > 0 && map.height > 0 ? static_cast<size_t>(map.width) * map.height : 0;
    for (const std::vector<int>* grid : {&map.tileMap, &map.levelMap, &map.roomTypeMap})
        if (grid->size() != cells) return false;
    return cells > 0;
}

// The far edges are outside: a cell whose x equals xMax() is not held.
bool Holds(const engine::RectInt& rect, glm::ivec2 cell) {
    return cell.x >= rect.x && cell.y >= rect.y && cell.x < rect.xMax() && cell.y < rect.yMax();
}

void Add(std::vector<RuleBreak>& breaks, const std::optional<RuleBreak>& found) {
    if (found) breaks.push_back(*found);
}

}  // namespace

std::vector<RuleBreak> StageRules::Check(const PoolMapData& map) {
    // Returns before HallGeometry is built, so none of the checks run on grids of the wrong size
    // and this break is the whole result.
    if (!GridsCoverMap(map)) return {{"grids do not cover the map", map.mapName}};
    const HallGeometry hall(map);
    std::vector<RuleBreak> breaks;
    CheckSlides(map, hall, breaks);
    CheckPools(map, breaks);
    CheckProps(map, hall, breaks);
    CheckCeilings(map, hall, breaks);
    return breaks;
}

std::vector<SlideRules::Set> StageRules::SlideSets(const PoolMapData& map) {
    // Pairing is all or nothing. With 3 slides, 3 islands and 2 stairs, no set gets an island or a
    // stair, because an index could then join pieces that do not belong together.
    const bool paired = map.islands.size() == map.slides.size() && map.stairspirals.size() == map.slides.size();
    std::vector<SlideRules::Set> sets;
    for (size_t k = 0; k < map.slides.size(); ++k) {
        const SlideData& slide = map.slides[k];
        // A slide this short has no run to check. The name keeps k, the place in map.slides, so if
        // slide 0 is skipped the first set is still called slide 1.
        if (slide.points.size() < 2) continue;
        // The set points into the map's own lists, so it may be used only while the map lives and
        // those lists are not resized.
        sets.push_back({&slide, paired ? &map.islands[k] : nullptr, paired ? &map.stairspirals[k] : nullptr,
                        fmt::format("slide {} ({})", k, slide.slideName)});
    }
    return sets;
}

void StageRules::CheckSlides(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks) {
    const std::vector<SlideRules::Set> sets = SlideSets(map);
    for (size_t i = 0; i < sets.size(); ++i) {
        Add(breaks, SlideRules::TubeBreak(hall, sets[i]));
        Add(breaks, SlideRules::StartBreak(hall, sets[i]));
        Add(breaks, SlideRules::EndBreak(hall, sets[i]));
        Add(breaks, SlideRules::IslandBreak(hall, sets[i]));
        Add(breaks, SlideRules::StairBreak(hall, sets[i]));
        Add(breaks, SlideRules::OwnStairBreak(sets[i], hall.cellSize()));
        // Starting at i + 1 compares each pair once: three sets give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < sets.size(); ++j) Add(breaks, SlideRules::Clear(sets[i], sets[j], hall.cellSize()));
    }
}

void StageRules::CheckPools(const PoolMapData& map, std::vector<RuleBreak>& breaks) {
    const HallGeometry hall(map);
    for (const auto& leaf : map.bspNodeList) {
        if (!leaf || leaf->roomType != RoomType::LargePool) continue;
        bool hasSlide = false;
        // A slide belongs to the pool that holds its first point, wherever it ends. One point is
        // enough here, while the way-out check below needs two.
        for (const SlideData& slide : map.slides)
            hasSlide = hasSlide || (!slide.points.empty() && Holds(leaf->rect, hall.CellOf(slide.points.front())));
        if (!hasSlide)
            breaks.push_back({StageRule::kLargePoolWithoutSlide,
                              fmt::format("large pool {} at {}", leaf->nodeNo, CellText({leaf->rect.x, leaf->rect.y}))});
    }
    const PoolExits exits(map);
    for (size_t k = 0; k < map.slides.size(); ++k) {
        const SlideData& slide = map.slides[k];
        if (slide.points.size() < 2) continue;
        const glm::vec3 standing = SlideRules::WalkAwayPoint(slide);
        const glm::ivec2 cell = hall.CellOf(standing);
        // A ride that ends off the grid or on dry ground is no concern of this rule. The exits are
        // asked only for a standing point in water.
        if (!hall.InGrid(cell) || !hall.InWater(cell) || exits.HasWayOut(standing)) continue;
        breaks.push_back({StageRule::kNoWayOutOfWater, fmt::format("slide {} ({}) ends in the water at {}", k,
                                                                   slide.slideName, CellText(cell))});
    }
}

void StageRules::CheckProps(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks) {
    const float cs = hall.cellSize();
    const auto offFloor = [&](const char* what, glm::ivec2 cell) {
        breaks.push_back({StageRule::kPropOffFloor, fmt::format("{} at {}", what, CellText(cell))});
    };
    for (const MuseumObjectData& object : map.museumObjects) {
        const char* what = object.type == MuseumObjectType::Item ? "museum item" : "museum stand";
        // InGrid comes first, so the wall and floor lookups see only cells of the map. At a cell
        // size of 4 an object on level 1 needs a floor top within 0.01 of 4.0.
        if (!hall.InGrid(object.cell) || hall.IsWall(object.cell) ||
            std::fabs(static_cast<float>(object.level) * cs - hall.FloorTop(object.cell)) > kOnFloor)
            offFloor(what, object.cell);
    }
    for (const SculptureData& sculpture : map.sculptures) {
        const glm::ivec2 cell = hall.CellOf(sculpture.position);
        // Only the lower side is limited. Over a floor at 0 a sculpture at -0.5 passes and one at
        // -0.6 is a break, while any height above the floor passes.
        if (!hall.InGrid(cell) || hall.IsWall(cell) || sculpture.position.y < hall.FloorTop(cell) - kSunkPlinth)
            offFloor("sculpture", cell);
    }
    // Rings and balls take their cell's level when built.
    for (const FloatRingData& ring : map.floatRings)
        if (!hall.InGrid(ring.cell) || hall.Tile(ring.cell) != TileType::PoolFloor) offFloor("float ring", ring.cell);
    // Unlike a ring, which needs pool floor under it, a ball may lie on any cell that is not a
    // wall.
    for (const BallData& ball : map.balls)
        if (!hall.InGrid(ball.cell) || hall.IsWall(ball.cell)) offFloor("ball", ball.cell);
}

void StageRules::CheckCeilings(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks) {
    for (const CeilingSteps::Step& step : CeilingSteps::Open(hall, map.ceilingDividers)) {
        // A step is named by its cell and one side, and a side other than East is printed as
        // north.
        const char* side = step.side == Direction::East ? "east" : "north";
        breaks.push_back({StageRule::kCeilingStepOpen, fmt::format("on the {} side of {} from {:.2f} to {:.2f}", side,
                                                                    CellText(step.cell), step.bottom, step.top)});
    }
}
