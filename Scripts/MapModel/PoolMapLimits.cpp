/*
 * Finds the first reason a map is unfit to be read or written, and words it with the path of the
 * member at fault; an empty string means no fault. Checks run in three stages: grid sizes, then
 * list lengths, then the records and the objects they add up to. Each stage relies on the one
 * before, as the cell count bounds the lists and the records are tested against the grid. Small
 * checks return text about one member, and the callers put list names and indices in front. The
 * map is only read.
 */
#include "Scripts/MapModel/PoolMapLimits.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Scripts/MapModel/Utf8Text.h"
#include "Scripts/MapModel/ValueFields.h"

namespace {

using Limits = PoolMapLimits;

// The strings are all built before the call, so the order of the arguments decides which fault is
// reported, not which checks run. Use separate ifs where a check must not run after a failure.
std::string FirstOf(std::initializer_list<std::string> faults) {
    for (const std::string& fault : faults) {
        if (!fault.empty()) return fault;
    }
    return {};
}

// The first record of list whose recordFault is not empty, named by its index.
template <typename T, typename RecordFault>
std::string ListFault(std::string_view listName, const std::vector<T>& list, RecordFault recordFault) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::string fault = recordFault(list[i]); !fault.empty()) {
            // A fault starting with a space speaks of the record itself, any other of a member in
            // it. So "sides is 2" becomes "slides[4].sides is 2", while " is 900 units long"
            // becomes "slides[4] is 900 units long".
            return fmt::format("{}[{}]{}{}", listName, i, fault.front() == ' ' ? "" : ".", fault);
        }
    }
    return {};
}

// Widened before multiplying because SizeFault computes this even for sides it is about to reject:
// 100000 x 100000 would overflow a 32-bit int.
std::int64_t CellCount(const PoolMapData& map) { return static_cast<std::int64_t>(map.width) * map.height; }

// ---- Sizes ----

std::string SideFault(const char* member, int side) {
    if (side < 0) return fmt::format("{} is {}, must not be negative", member, side);
    if (side > Limits::kMaxGridSide)
        return fmt::format("{} is {}, must be at most {}", member, side, Limits::kMaxGridSide);
    return {};
}

std::string CellSizeFault(int cellSize) {
    if (cellSize <= 0) return fmt::format("cellSize is {}, must be greater than 0", cellSize);
    if (cellSize > Limits::kMaxCellSize)
        return fmt::format("cellSize is {}, must be at most {}", cellSize, Limits::kMaxCellSize);
    return {};
}

std::string GridSizeFault(const PoolMapData& map) {
    for (const auto& grid : kPoolMapGrids) {
        const size_t entries = (map.*grid.member).size();
        // The match is exact, so a grid not yet created fails as soon as the map has cells.
        if (static_cast<std::int64_t>(entries) != CellCount(map))
            return fmt::format("{} has {} entries, expected {}", grid.name, entries, CellCount(map));
    }
    return {};
}

std::string SizeFault(const PoolMapData& map) {
    // The sides come first because two negative ones could multiply to a matching count: -2 x -3
    // expects 6 entries.
    return FirstOf({SideFault("width", map.width), SideFault("height", map.height), CellSizeFault(map.cellSize),
                    GridSizeFault(map)});
}

// ---- List lengths ----

std::string RecordCountFault(std::string_view listName, size_t count, const PoolMapData& map) {
    // The allowance grows with the grid: a 10 x 10 map may hold 100 times kMaxRecordsPerCell
    // records in each list. A grid without cells allows none.
    if (static_cast<std::int64_t>(count) <= Limits::kMaxRecordsPerCell * CellCount(map)) return {};
    return fmt::format("{} has {} records, more than {} per cell of the {} x {} grid", listName, count,
                       Limits::kMaxRecordsPerCell, map.width, map.height);
}

// Compares addresses, so field must refer to a member of this very map and not to a copy.
bool IsGrid(const PoolMapData& map, const void* field) {
    for (const auto& grid : kPoolMapGrids)
        if (&(map.*grid.member) == field) return true;
    return false;
}

// Every list of records, in declaration order; slides are also bounded alone.
std::string CountFault(const PoolMapData& map) {
    std::string fault;
    VisitFields(map, [&](std::string_view name, const auto& field) {
        // Decided at compile time, since a plain number has no size() to call.
        if constexpr (ListField<std::remove_cvref_t<decltype(field)>>) {
            // Grids are lists too, but SizeFault has already fixed their length. True lets the
            // visit go on.
            if (IsGrid(map, &field)) return true;
            // The cast to void pointer is needed because field has a different type on each visit,
            // and only one of them matches slides.
            if (static_cast<const void*>(&field) == &map.slides && map.slides.size() > static_cast<size_t>(Limits::kMaxSlides))
                fault = fmt::format("slides has {} records, more than {}", map.slides.size(), Limits::kMaxSlides);
            if (fault.empty()) fault = RecordCountFault(name, field.size(), map);
        }
        return fault.empty();
    });
    return fault;
}

// ---- Values ----

std::string LevelFault(std::string_view member, int level) {
    // Both ends of the range are allowed.
    if (level >= Limits::kMinLevel && level <= Limits::kMaxLevel) return {};
    return fmt::format("{} is {}, outside the levels {}..{}", member, level, Limits::kMinLevel, Limits::kMaxLevel);
}

bool WithinReach(float value) { return std::fabs(value) <= Limits::kMaxCoordinate; }  // false for NaN too

std::string CoordinateFault(std::string_view member, float value) {
    if (WithinReach(value)) return {};
    return fmt::format("{} is {}, beyond \u00b1{}", member, value, Limits::kMaxCoordinate);
}

bool WithinReach(const glm::vec3& v) { return WithinReach(v.x) && WithinReach(v.y) && WithinReach(v.z); }

std::string PositionFault(std::string_view member, const glm::vec3& v) {
    // Returns before any text is formatted, which keeps the usual case cheap. Only a bad vector is
    // walked again to name its first bad axis, as in "points[3].x".
    if (WithinReach(v)) return {};
    std::string fault;
    VisitFields(v, [&](std::string_view axis, float value) {
        fault = CoordinateFault(fmt::format("{}.{}", member, axis), value);
        // False ends the visit at the first bad axis; a good axis after it would overwrite the
        // fault with an empty string.
        return fault.empty();
    });
    return fault;
}

std::string NameFault(std::string_view member, const std::string& name) {
    // ToJson replaces invalid bytes, so a name that is not UTF-8 would come back changed.
    return Utf8Text::IsWellFormed(name) ? std::string() : fmt::format("{} is not UTF-8 text", member);
}

// ---- Cells and areas ----

bool Inside(const PoolMapData& map, const glm::ivec2& cell) {
    // The cell's y component is its z on the map, hence the test against height.
    return cell.x >= 0 && cell.y >= 0 && cell.x < map.width && cell.y < map.height;
}

// Empty when the cell is inside the grid.
std::string OutsideFault(const PoolMapData& map, std::string_view where, const glm::ivec2& cell) {
    if (Inside(map, cell)) return {};
    return fmt::format("{} ({}, {}) is outside the {} x {} grid", where, cell.x, cell.y, map.width, map.height);
}

std::string CellListFault(const PoolMapData& map, const char* listName, const std::vector<glm::ivec2>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // The label is formatted only for a bad cell, so a long list costs no string per entry.
        if (!Inside(map, cells[i])) return OutsideFault(map, fmt::format("{}[{}]", listName, i), cells[i]);
    }
    return {};
}

std::string WaterFault(const PoolMapData& map, const WaterAreaData& water) {
    std::string order;
    // Both corners belong to the area, so equal corners are valid and mean a single cell.
    if (water.minCell.x > water.maxCell.x || water.minCell.y > water.maxCell.y) {
        order = fmt::format(" has minCell ({}, {}) beyond maxCell ({}, {})", water.minCell.x, water.minCell.y,
                            water.maxCell.x, water.maxCell.y);
    }
    return FirstOf({OutsideFault(map, "minCell", water.minCell), OutsideFault(map, "maxCell", water.maxCell), order,
                    LevelFault("waterLevel", water.waterLevel), CoordinateFault("waterHeight", water.waterHeight)});
}

std::string IslandFault(const PoolMapData& map, const IslandData& island) {
    std::string size;
    // The size is compared with the room left, not added to the cell, because a huge size could
    // overflow the sum. On a grid 10 wide, an island at x 7 may be up to 3 wide.
    if (island.sizeX < 1 || island.sizeY < 1) {
        size = fmt::format(" is {} x {} cells, must be at least 1 x 1", island.sizeX, island.sizeY);
    } else if (island.sizeX > map.width - island.cell.x || island.sizeY > map.height - island.cell.y) {
        size = fmt::format(" of {} x {} cells from ({}, {}) runs past the {} x {} grid", island.sizeX, island.sizeY,
                           island.cell.x, island.cell.y, map.width, map.height);
    }
    // The cell is reported before the size, so the message about running past the grid appears
    // only for an island that starts inside it.
    return FirstOf({OutsideFault(map, "cell", island.cell), size, LevelFault("level", island.level)});
}

// The objects the records have built besides the grid's: a water area's
// volume and the pool floor of every cell it covers, an island's floor
// cells, and one object for each other record that is built.
std::int64_t BuiltObjects(const PoolMapData& map) {
    std::int64_t objects = 0;
    for (const WaterAreaData& water : map.waterAreas) {
        // The + 1 counts both corners: (2, 3) to (4, 6) covers 3 x 4 cells, so the area adds 13
        // with its volume. Corners in the wrong order could make a factor negative and lower the
        // total.
        objects += 1 + static_cast<std::int64_t>(water.maxCell.x - water.minCell.x + 1) *
                           (water.maxCell.y - water.minCell.y + 1);
    }
    for (const IslandData& island : map.islands) objects += static_cast<std::int64_t>(island.sizeX) * island.sizeY;
    // Ladders and partition nodes add nothing to this sum.
    for (const size_t count : {map.slides.size(), map.stairspirals.size(), map.floatRings.size(), map.balls.size(),
                               map.museumObjects.size(), map.ceilingDividers.size(), map.sculptures.size()}) {
        objects += static_cast<std::int64_t>(count);
    }
    return objects;
}

std::string BuiltObjectsFault(const PoolMapData& map) {
    const std::int64_t objects = BuiltObjects(map);
    // List lengths alone do not bound this: 50 water areas that each cover a whole 20 x 20 grid
    // are only 50 records, yet they build 50 * 401 = 20050 objects.
    if (objects <= Limits::kMaxRecordsPerCell * CellCount(map)) return {};
    return fmt::format("the records build {} objects, more than {} per cell of the {} x {} grid", objects,
                       Limits::kMaxRecordsPerCell, map.width, map.height);
}

// ---- Slides ----

double SlideLength(const SlideData& slide) {
    double length = 0.0;
    for (size_t i = 1; i < slide.points.size(); ++i) {
        // Adds up the straight steps between neighbouring points, widened to double before
        // subtracting to keep precision. Points (0,0,0), (3,0,4) and (3,0,10) give 5 + 6 = 11; a
        // slide with fewer than two points has length 0.
        const glm::dvec3 step = glm::dvec3(slide.points[i]) - glm::dvec3(slide.points[i - 1]);
        length += std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
    }
    return length;
}

std::string SlidePointsFault(const SlideData& slide) {
    // The count is tested first so that the walks over the points below stay bounded.
    if (slide.points.size() > static_cast<size_t>(Limits::kMaxSlidePoints))
        return fmt::format("points has {} entries, more than {}", slide.points.size(), Limits::kMaxSlidePoints);
    for (size_t i = 0; i < slide.points.size(); ++i) {
        if (!WithinReach(slide.points[i])) return PositionFault(fmt::format("points[{}]", i), slide.points[i]);
    }
    // The knots are kept for the designer and never built from.
    for (size_t i = 0; i < slide.knots.size(); ++i) {
        const glm::vec3& k = slide.knots[i];
        // Finite is enough here, with no limit on distance. JSON has no form for infinity or NaN,
        // so such a knot could not be read back.
        if (!std::isfinite(k.x) || !std::isfinite(k.y) || !std::isfinite(k.z))
            return fmt::format("knots[{}] is not a finite point", i);
    }
    // Relies on the points having passed the reach test: a NaN length would compare false and slip
    // through.
    if (const double length = SlideLength(slide); length > Limits::kMaxSlideLength)
        return fmt::format(" is {:.0f} units long, more than {:.0f}", length, Limits::kMaxSlideLength);
    return {};
}

std::string SlideShapeFault(const SlideData& slide) {
    if (slide.sides < Limits::kMinSlideSides || slide.sides > Limits::kMaxSlideSides)
        return fmt::format("sides is {}, must be within {}..{}", slide.sides, Limits::kMinSlideSides,
                           Limits::kMaxSlideSides);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(slide.radius > 0.0f && slide.radius <= Limits::kMaxSlideRadius))
        return fmt::format("radius is {}, must be greater than 0 and at most {}", slide.radius,
                           Limits::kMaxSlideRadius);
    return {};
}

std::string SlideFault(const PoolMapData& map, const SlideData& slide) {
    return FirstOf({NameFault("slideName", slide.slideName), OutsideFault(map, "startCell", slide.startCell),
                    OutsideFault(map, "endCell", slide.endCell), LevelFault("startLevel", slide.startLevel),
                    LevelFault("endLevel", slide.endLevel), SlideShapeFault(slide), SlidePointsFault(slide)});
}

// Bounds the slides together, since many slides that each pass their own limits can still add up
// to too much.
std::string SlideTotalsFault(const std::vector<SlideData>& slides) {
    size_t points = 0;
    double length = 0.0, tube = 0.0;
    for (const SlideData& slide : slides) {
        points += slide.points.size();
        const double slideLength = SlideLength(slide);
        length += slideLength;
        // Weighs length by the number of sides: 40 units with 12 sides count 480, as much as 80
        // units with 6.
        tube += slideLength * slide.sides;
    }
    if (points > static_cast<size_t>(Limits::kMaxTotalSlidePoints))
        return fmt::format("slides have {} points in all, more than {}", points, Limits::kMaxTotalSlidePoints);
    if (length > Limits::kMaxTotalSlideLength)
        return fmt::format("slides are {:.0f} units long in all, more than {:.0f}", length,
                           Limits::kMaxTotalSlideLength);
    if (tube > Limits::kMaxTotalSlideTube)
        return fmt::format("slides' tubes are {:.0f} units long times their sides in all, more than {:.0f}", tube,
                           Limits::kMaxTotalSlideTube);
    return {};
}

// ---- Other records ----

std::string Within(std::string_view member, std::string fault) {
    // Puts the child's name in front as the recursion returns, so a fault two levels down reads
    // "left.right.level is ...". Node faults start with a member name, so the dot always fits.
    return fault.empty() ? fault : fmt::format("{}.{}", member, fault);
}

std::string NodeFault(const std::shared_ptr<BSPNode>& node) {
    // A missing child is a valid leaf end and stops the recursion.
    if (!node) return {};
    return FirstOf({LevelFault("level", node->level), Within("left", NodeFault(node->left)),
                    Within("right", NodeFault(node->right))});
}

std::string SculptureFault(const SculptureData& s) {
    const glm::quat& r = s.rotation;
    std::string rotation;
    // Only finite components are required; the length of the quaternion is not tested.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.w))
        rotation = "rotation is not a finite rotation";
    // The scale goes through the position check, so only its size is limited, and zero or negative
    // factors pass.
    return FirstOf({PositionFault("position", s.position), rotation, PositionFault("scale", s.scale),
                    LevelFault("level", s.level)});
}

std::string RecordFault(const PoolMapData& map) {
    // Generic, so it serves every record type that has a cell member.
    const auto cellOutside = [&map](const auto& record) { return OutsideFault(map, "cell", record.cell); };
    // Follows the order of the map's fields, with the slide totals right after the single slides
    // so that a faulty slide is named before its effect on the sums. The start cell must be inside
    // the grid, so a map without cells, which passes the size checks, is refused here.
    return FirstOf({
        NameFault("mapName", map.mapName),
        OutsideFault(map, "startCell", map.startCell),
        OutsideFault(map, "goalCell", map.goalCell),
        ListFault("levelMap", map.levelMap, [](int level) { return LevelFault("", level); }),
        ListFault("waterAreas", map.waterAreas, [&map](const WaterAreaData& w) { return WaterFault(map, w); }),
        ListFault("slides", map.slides, [&map](const SlideData& s) { return SlideFault(map, s); }),
        SlideTotalsFault(map.slides),
        ListFault("islands", map.islands, [&map](const IslandData& i) { return IslandFault(map, i); }),
        ListFault("stairspirals", map.stairspirals,
                  [&](const StairSpiralData& s) {
                      return FirstOf({cellOutside(s), LevelFault("startLevel", s.startLevel),
                                      LevelFault("endLevel", s.endLevel)});
                  }),
        ListFault("ladders", map.ladders,
                  [&](const LadderData& l) {
                      return FirstOf({cellOutside(l), LevelFault("bottomLevel", l.bottomLevel),
                                      LevelFault("topLevel", l.topLevel)});
                  }),
        ListFault("floatRings", map.floatRings,
                  [&](const FloatRingData& f) { return FirstOf({cellOutside(f), LevelFault("level", f.level)}); }),
        ListFault("balls", map.balls, cellOutside),
        ListFault("museumObjects", map.museumObjects,
                  [&](const MuseumObjectData& m) { return FirstOf({cellOutside(m), LevelFault("level", m.level)}); }),
        ListFault("bspNodeList", map.bspNodeList, NodeFault),
        ListFault("ceilingDividers", map.ceilingDividers,
                  [](const CeilingDividerData& c) {
                      // Dividers have no cell or level check; only the reach of their position and
                      // scale is limited.
                      return FirstOf({PositionFault("position", c.position), PositionFault("scale", c.scale)});
                  }),
        ListFault("sculptures", map.sculptures, SculptureFault),
        CellListFault(map, "debugReachableCells", map.debugReachableCells),
        CellListFault(map, "debugPathCells", map.debugPathCells),
    });
}

// Record by record first: the count of built objects trusts the areas' corners.
std::string RecordsFault(const PoolMapData& map) {
    std::string fault = RecordFault(map);
    return fault.empty() ? BuiltObjectsFault(map) : fault;
}

}  // namespace

std::string PoolMapLimits::FirstFault(const PoolMapData& map) {
    // Separate ifs instead of FirstOf, so a later stage does not run on a map that failed an
    // earlier one. The records are therefore walked only once their lists are known to be of
    // bounded length.
    if (std::string fault = SizeFault(map); !fault.empty()) return fault;
    if (std::string fault = CountFault(map); !fault.empty()) return fault;
    return RecordsFault(map);
}
