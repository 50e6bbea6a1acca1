/*
 * Tests a slide set against the built hall and against other sets, and words the first failure as
 * a RuleBreak that carries the set's name. Fits chains the checks for one set, while Clear
 * compares two sets by the distance between their centre lines and by one tube against the other's
 * island and stair. Cells become world units through the hall's cell size, with a cell's y running
 * along world z. Nothing is kept between calls. The start and end checks read the first and last
 * point, so a slide must have at least one.
 */
#include "Scripts/Generation/SlideRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Scripts/MapModel/MapUtil.h"
#include "Scripts/MapModel/ShapeType.h"

namespace {

// The square root of one half, which puts the diagonal points on the same unit circle as the four
// on the axes.
constexpr float kDiagonal = 0.70710678f;
// The tube's centre and eight points around it at its radius, horizontally.
constexpr glm::vec2 kFootprint[9] = {{0, 0},  {1, 0},         {-1, 0},         {0, 1},         {0, -1},
                                     {kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, kDiagonal},
                                     {-kDiagonal, -kDiagonal}};
// A step of the walk away is this long.
constexpr float kWalkStep = 0.5f;
// Floor heights this close count as level, both on the walk away and at a stair's foot.
constexpr float kSameHeight = 0.01f;

std::string CellText(glm::ivec2 cell) { return fmt::format("({}, {})", cell.x, cell.y); }

RuleBreak Break(const char* rule, const SlideRules::Set& set, const std::string& where) {
    return {rule, set.name + " " + where};
}

bool IsPillar(const HallGeometry& hall, glm::ivec2 cell) { return hall.Tile(cell) == TileType::Pillar; }

// The grid test comes first so that the lookups after it are made only for cells inside the grid.
bool OpenCell(const HallGeometry& hall, glm::ivec2 cell) {
    return hall.InGrid(cell) && !hall.IsWall(cell) && !IsPillar(hall, cell);
}

glm::vec2 Horizontal(const glm::vec3& v) { return {v.x, v.z}; }

// Clamping a point inside the rectangle returns the point itself, so the distance there is 0.
float DistanceToRect(glm::vec2 p, glm::vec2 lo, glm::vec2 hi) {
    const glm::vec2 nearest = glm::clamp(p, lo, hi);
    return glm::length(p - nearest);
}

// The far edges are exclusive: a 2 x 2 island at (4, 4) holds cells 4 and 5 on each axis, but not
// 6.
bool IslandHolds(const IslandData& island, glm::ivec2 cell) {
    return cell.x >= island.cell.x && cell.y >= island.cell.y && cell.x < island.cell.x + island.sizeX &&
           cell.y < island.cell.y + island.sizeY;
}

// Only neighbours across a side count. For a 2 x 2 island at (4, 4), cell (6, 5) touches and the
// diagonal cell (6, 6) does not.
bool Touching(const IslandData& island, glm::ivec2 cell) {
    if (IslandHolds(island, cell)) return true;
    for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)})
        if (IslandHolds(island, cell + step)) return true;
    return false;
}

// The box to keep free runs from the underside of the slab to the head of a player standing on it.
// With cells of 4 and level 2, the floor is at 8 and the box spans 7.5 to 10.2.
std::optional<RuleBreak> TubeThroughIsland(const SlideRules::Set& tube, const IslandData& island, float cs) {
    const glm::vec2 lo(static_cast<float>(island.cell.x) * cs, static_cast<float>(island.cell.y) * cs);
    const glm::vec2 hi = lo + glm::vec2(static_cast<float>(island.sizeX), static_cast<float>(island.sizeY)) * cs;
    const float floor = static_cast<float>(island.level) * cs;
    if (!SlideRules::TubeTouches(*tube.slide, lo, hi, floor - SlideRules::kIslandThickness,
                                 floor + SlideRules::kPlayerHeight))
        return std::nullopt;
    return Break(StageRule::kSlideThroughIsland, tube, "passes through the island at " + CellText(island.cell));
}

// One box covers both the landing and the post cell, whichever way the stair faces. A landing at
// (4, 5) with its post at (3, 5) gives cells (3, 5) up to but excluding (5, 6). The height
// includes a player standing on the top.
std::optional<RuleBreak> TubeThroughStair(const SlideRules::Set& tube, const StairSpiralData& stair, float cs) {
    const glm::ivec2 post = SlideRules::PostCell(stair);
    const glm::ivec2 low = glm::min(post, stair.cell), high = glm::max(post, stair.cell) + glm::ivec2(1);
    const float foot = static_cast<float>(stair.startLevel) * cs;
    const float top = static_cast<float>(stair.endLevel) * cs + SlideRules::kPlayerHeight;
    if (!SlideRules::TubeTouches(*tube.slide, glm::vec2(low) * cs, glm::vec2(high) * cs, foot, top))
        return std::nullopt;
    return Break(StageRule::kSlideThroughStair, tube, "passes through the spiral stair at " + CellText(stair.cell));
}

}  // namespace

// The order decides which rule is reported when several are broken: a tube in a wall, for example,
// hides a blocked ride end.
std::optional<RuleBreak> SlideRules::Fits(const HallGeometry& hall, const Set& set) {
    if (auto b = TubeBreak(hall, set)) return b;
    if (auto b = StartBreak(hall, set)) return b;
    if (auto b = EndBreak(hall, set)) return b;
    if (auto b = IslandBreak(hall, set)) return b;
    if (auto b = StairBreak(hall, set)) return b;
    return OwnStairBreak(set, hall.cellSize());
}

// Two tubes of radius 1.5 need centre lines at least 3 apart; exactly 3 still passes, because
// Closer compares strictly.
std::optional<RuleBreak> SlideRules::Clear(const Set& a, const Set& b, float cellSize) {
    const float apart = a.slide->radius + b.slide->radius;
    if (Closer(a.slide->points, b.slide->points, apart))
        return Break(StageRule::kSlidesTooClose, a, fmt::format("comes closer than {:.2f} to {}", apart, b.name));
    // Tried in both directions, since a's tube can miss b's island while b's tube runs through
    // a's.
    for (const auto& [tube, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (other->island)
            if (auto hit = TubeThroughIsland(*tube, *other->island, cellSize)) return hit;
        if (other->stair)
            if (auto hit = TubeThroughStair(*tube, *other->stair, cellSize)) return hit;
    }
    return std::nullopt;
}

// Each point is tested with its whole footprint, so a tube whose centre is over open floor still
// fails when its rim reaches a wall cell. The floor is compared with the centre height but the
// ceiling with the top of the tube, p.y + r, so the lower half may sink into a floor while the
// upper half may not enter a ceiling.
std::optional<RuleBreak> SlideRules::TubeBreak(const HallGeometry& hall, const Set& set) {
    const SlideData& slide = *set.slide;
    const float r = slide.radius;
    for (size_t i = 0; i < slide.points.size(); ++i) {
        const glm::vec3 p = slide.points[i];
        for (const glm::vec2 around : kFootprint) {
            const glm::ivec2 cell = hall.CellOf(p + glm::vec3(around.x * r, 0.0f, around.y * r));
            // The grid test must stay first, as the tests after it look the cell up in the hall.
            const char* rule = !hall.InGrid(cell)                     ? StageRule::kSlideOffGrid
                               : hall.IsWall(cell)                    ? StageRule::kSlideInWall
                               : p.y < hall.SolidTop(cell)            ? StageRule::kSlideUnderFloor
                               : p.y + r > hall.CeilingHeight(cell)   ? StageRule::kSlideThroughCeiling
                                                                      : nullptr;
            if (rule) return Break(rule, set, fmt::format("point {} over cell {}", i, CellText(cell)));
        }
    }
    return std::nullopt;
}

// Works in three steps: find the surface under the first point, check that a player on it overlaps
// the trigger in height, then look for a spot behind the opening. For a first point at height 10
// the trigger spans 8.5 to 11.5: a floor at 8 puts the player's head at 10.2 and passes, while a
// floor at 6 puts it at 8.2 and fails.
std::optional<RuleBreak> SlideRules::StartBreak(const HallGeometry& hall, const Set& set) {
    const std::vector<glm::vec3>& points = set.slide->points;
    const glm::vec3 first = points.front();
    const glm::ivec2 cell = hall.CellOf(first);
    const float cs = hall.cellSize();
    float stand = 0.0f;
    // Where the player can stand: the island, or else the floor of the start's cell.
    glm::vec2 lo(static_cast<float>(cell.x) * cs, static_cast<float>(cell.y) * cs), hi = lo + glm::vec2(cs);
    // The island is asked before the hall, because the cell below it may be walkable floor too and
    // would give a standing height that is too low.
    if (set.island && IslandHolds(*set.island, cell)) {
        const IslandData& island = *set.island;
        stand = static_cast<float>(island.level) * cs;
        lo = glm::vec2(static_cast<float>(island.cell.x), static_cast<float>(island.cell.y)) * cs;
        hi = lo + glm::vec2(static_cast<float>(island.sizeX), static_cast<float>(island.sizeY)) * cs;
    } else if (hall.InGrid(cell) && Walkable(hall, cell)) {
        stand = hall.FloorTop(cell);
    } else {
        return Break(StageRule::kStartOutOfReach, set, "starts over " + CellText(cell) + ", off its island and floors");
    }
    // The capsule standing there must overlap the trigger box around the first point.
    if (stand + kPlayerHeight <= first.y - kTriggerHalfSize || stand >= first.y + kTriggerHalfSize)
        return Break(StageRule::kStartOutOfReach, set,
                     fmt::format("starts at height {:.2f} over a floor at {:.2f}", first.y, stand));
    // ...and fit inside it, on that floor, behind the tube's open end.
    const glm::vec2 spotLo = glm::max(lo + kPlayerRadius, Horizontal(first) - kTriggerHalfSize);
    // The two spot corners bound where the capsule's centre may be: the standing area shrunk by
    // the player's radius, cut to the trigger box. If low exceeds high on either axis, no such
    // place exists.
    const glm::vec2 spotHi = glm::min(hi - kPlayerRadius, Horizontal(first) + kTriggerHalfSize);
    // A single point or a vertical first stretch gives no heading; behind then stays 0 and the
    // start is reported as out of reach.
    const glm::vec2 heading = points.size() > 1 ? Horizontal(points[1] - first) : glm::vec2(0.0f);
    const float length = glm::length(heading);
    float behind = 0.0f;
    if (length > 1e-5f) {
        // The corner of the standing area farthest back along the first stretch.
        const glm::vec2 h = heading / length;
        // On each axis the edge opposite to the heading is the farther one back. Heading along +x
        // from x = 10 in a cell spanning 8 to 12, the low edge is max(8.4, 8.5) = 8.5, which
        // leaves 1.5 behind the start. An axis with no heading adds nothing to the dot product, so
        // either edge serves there.
        const glm::vec2 corner(h.x > 0.0f ? spotLo.x : spotHi.x, h.y > 0.0f ? spotLo.y : spotHi.y);
        behind = -glm::dot(corner - Horizontal(first), h);
    }
    if (spotLo.x > spotHi.x || spotLo.y > spotHi.y || behind < kPlayerRadius)
        return Break(StageRule::kStartOutOfReach, set,
                     "starts where no player can stand behind it in its trigger, at " + CellText(cell));
    return std::nullopt;
}

// First the cell under the last point must be walkable with its floor no higher than that point;
// then a strip as wide as the player is sampled ahead of it.
std::optional<RuleBreak> SlideRules::EndBreak(const HallGeometry& hall, const Set& set) {
    const std::vector<glm::vec3>& points = set.slide->points;
    const glm::vec3 last = points.back();
    const glm::ivec2 end = hall.CellOf(last);
    if (!hall.InGrid(end) || !Walkable(hall, end) || hall.FloorTop(end) > last.y)
        return Break(StageRule::kRideEndBlocked, set, "ends over " + CellText(end) + ", which is no floor below it");
    // WalkAwayPoint keeps the last point's height, so this vector is horizontal and its length is
    // kWalkAway, or 0 when the last segment has no horizontal direction.
    const glm::vec3 ahead = WalkAwayPoint(*set.slide) - last;
    const float length = glm::length(ahead);
    const glm::vec3 along = length > 0.0f ? ahead / length : glm::vec3(0.0f);
    const glm::vec3 across(-along.z, 0.0f, along.x);
    const float floor = hall.FloorTop(end);
    // The limit is 2.5 + 0.4 plus a small margin, so the steps run at 0.5, 1, 1.5, 2 and 2.5, each
    // sampled at the middle and both sides. With length 0 the limit lies below the first step and
    // nothing is sampled.
    for (float s = kWalkStep; s <= length + kPlayerRadius + 1e-3f; s += kWalkStep) {
        for (const float side : {-kPlayerRadius, 0.0f, kPlayerRadius}) {
            const glm::ivec2 cell = hall.CellOf(last + along * s + across * side);
            // The floor has to stay level with the one under the ride's end; a step up breaks the
            // rule as much as a drop does.
            if (!hall.InGrid(cell) || !Walkable(hall, cell) || std::fabs(hall.FloorTop(cell) - floor) > kSameHeight)
                return Break(StageRule::kRideEndBlocked, set,
                             "ends at " + CellText(end) + " with no room to walk on at " + CellText(cell));
        }
    }
    return std::nullopt;
}

// The island must float: its floor lies strictly above whatever is solid in each cell beneath it,
// with a player's height left under the ceiling. A set without an island passes.
std::optional<RuleBreak> SlideRules::IslandBreak(const HallGeometry& hall, const Set& set) {
    if (!set.island) return std::nullopt;
    const IslandData& island = *set.island;
    const float floor = static_cast<float>(island.level) * hall.cellSize();
    for (int i = 0; i < island.sizeX; ++i) {
        for (int j = 0; j < island.sizeY; ++j) {
            const glm::ivec2 cell = island.cell + glm::ivec2(i, j);
            if (!OpenCell(hall, cell) || floor <= hall.SolidTop(cell) ||
                floor + kPlayerHeight > hall.CeilingHeight(cell))
                return Break(StageRule::kIslandBlocked, set, "has its island over " + CellText(cell));
        }
    }
    return std::nullopt;
}

// The landing and the post cell both need the stair's top above their floor and a player's height
// below their ceiling. Only the post's floor matters for the foot, since the ramp rises there.
std::optional<RuleBreak> SlideRules::StairBreak(const HallGeometry& hall, const Set& set) {
    if (!set.stair) return std::nullopt;
    const StairSpiralData& stair = *set.stair;
    const glm::ivec2 post = PostCell(stair);
    const float cs = hall.cellSize();
    const float foot = static_cast<float>(stair.startLevel) * cs, top = static_cast<float>(stair.endLevel) * cs;
    for (const glm::ivec2 cell : {stair.cell, post}) {
        if (!OpenCell(hall, cell) || top <= hall.FloorTop(cell) || top + kPlayerHeight > hall.CeilingHeight(cell))
            return Break(StageRule::kStairBlocked, set, "has its spiral stair over " + CellText(cell));
    }
    // The ramp's foot at or below the floor it rises from, so that it can be stepped on.
    if (foot > hall.FloorTop(post) + kSameHeight)
        return Break(StageRule::kStairBlocked, set,
                     fmt::format("has its spiral stair's foot {:.2f} above the floor of {}", foot - hall.FloorTop(post),
                                 CellText(post)));
    // The top must be at the island's own level, and the landing on the island or beside one of
    // its sides. A stair without an island skips this test.
    if (set.island && (stair.endLevel != set.island->level || !Touching(*set.island, stair.cell)))
        return Break(StageRule::kStairMissesIsland, set, "has its spiral stair at " + CellText(stair.cell));
    return std::nullopt;
}

std::optional<RuleBreak> SlideRules::OwnStairBreak(const Set& set, float cellSize) {
    if (!set.stair) return std::nullopt;
    return TubeThroughStair(set, *set.stair, cellSize);
}

// Dropping y before measuring keeps the walk level and always kWalkAway long. A last segment of
// (3, -1, 4) becomes (3, 0, 4) with length 5, so the point moves on by (1.5, 0, 2). A single point
// or a vertical last segment returns the last point itself.
glm::vec3 SlideRules::WalkAwayPoint(const SlideData& slide) {
    const std::vector<glm::vec3>& points = slide.points;
    const glm::vec3 last = points.back();
    if (points.size() < 2) return last;
    glm::vec3 along = last - points[points.size() - 2];
    along.y = 0.0f;
    const float length = glm::length(along);
    return length > 1e-5f ? last + along / length * kWalkAway : last;
}

glm::ivec2 SlideRules::PostCell(const StairSpiralData& stair) {
    return stair.cell + MapUtil::DirectionToOffset(stair.direction);
}

// Goes by the tile type alone, so a stair shape on a Floor tile counts as walkable. The callers
// here test InGrid first.
bool SlideRules::Walkable(const HallGeometry& hall, glm::ivec2 cell) {
    const TileType tile = hall.Tile(cell);
    return tile == TileType::Floor || tile == TileType::PoolFloor;
}

// With fewer than two points on either side there is no segment to compare, and the result stays
// the largest float.
float SlideRules::Distance(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const glm::vec3 aLo = glm::min(a[i], a[i + 1]), aHi = glm::max(a[i], a[i + 1]);
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            // Segments whose boxes lie farther apart than the best so far cannot beat it.
            const glm::vec3 bLo = glm::min(b[j], b[j + 1]), bHi = glm::max(b[j], b[j + 1]);
            // On each axis this is the space between the boxes, or 0 where they overlap. Spans 0
            // to 1 and 4 to 5 give max(-5, 3) = 3. Its squared length is never more than the
            // squared distance between the segments, which makes the skip below correct.
            const glm::vec3 gap = glm::max(glm::max(aLo - bHi, bLo - aHi), glm::vec3(0.0f));
            if (glm::dot(gap, gap) >= best * best) continue;
            best = std::min(best, SegmentDistance(a[i], a[i + 1], b[j], b[j + 1]));
        }
    }
    return best;
}

// Cheaper than Distance when only a yes or no is needed: whole polylines are ruled out by their
// boxes, then single segments, and the first close pair ends the search. A polyline without a
// segment is never close.
bool SlideRules::Closer(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b, float limit) {
    if (a.size() < 2 || b.size() < 2) return false;
    const auto box = [](const std::vector<glm::vec3>& points, glm::vec3& lo, glm::vec3& hi) {
        lo = hi = points.front();
        for (const glm::vec3& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    glm::vec3 aLo, aHi, bLo, bHi;
    box(a, aLo, aHi);
    box(b, bLo, bHi);
    const glm::vec3 gap = glm::max(glm::max(aLo - bHi, bLo - aHi), glm::vec3(0.0f));
    if (glm::dot(gap, gap) >= limit * limit) return false;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        // Growing one segment's box by limit means that a segment wholly beyond it on any axis is
        // farther away than limit and needs no exact distance.
        const glm::vec3 lo = glm::min(a[i], a[i + 1]) - limit, hi = glm::max(a[i], a[i + 1]) + limit;
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            if (glm::any(glm::lessThan(glm::max(b[j], b[j + 1]), lo)) || glm::any(glm::greaterThan(glm::min(b[j], b[j + 1]), hi)))
                continue;
            if (SegmentDistance(a[i], a[i + 1], b[j], b[j + 1]) < limit) return true;
        }
    }
    return false;
}

// The closest points of two segments, each clamped to its own segment.
float SlideRules::SegmentDistance(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    // Compared with squared lengths, so a segment of up to about 1e-4 is treated as a point and
    // never divided by.
    constexpr float kTiny = 1e-8f;
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) return glm::length(r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // A denominator near 0 means the segments are parallel; any s would then do, so the
            // start of the first is taken and t follows from it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is pinned to that end, and s must be worked out again
            // for that end. For (0,0,0)-(4,0,0) and (6,1,0)-(6,5,0), s is clamped from 1.5 to 1
            // and t comes out as -0.25; t becomes 0, s stays 1, and the distance is that from
            // (4,0,0) to (6,1,0), about 2.24.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

// lo and hi are world units, which the callers get by scaling cells. Each point counts as a disc
// of the tube's radius reaching that radius up and down: at height 12 with radius 1.5 its
// underside is at 10.5, clear of a box that ends at 10.2. Merely touching the box does not count.
bool SlideRules::TubeTouches(const SlideData& slide, glm::vec2 lo, glm::vec2 hi, float bottom, float top) {
    const float r = slide.radius;
    for (const glm::vec3& p : slide.points) {
        if (p.y + r <= bottom || p.y - r >= top) continue;
        if (DistanceToRect(Horizontal(p), lo, hi) < r) return true;
    }
    return false;
}
