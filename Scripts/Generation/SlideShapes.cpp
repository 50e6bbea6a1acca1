/*
 * Samples slide centre lines into point lists and adds raised islands to large pools. Most shapes
 * pass their points through SlideRecord for the common tube size, then draw a name and in some
 * cases a material from engine::Random, so these draws are not part of the SeededDraws sequence.
 * The island methods read the leaves in bspNodeList, whose room types and levels must be set
 * beforehand. CreateIslandsFromPools appends records to the map, while CreateIslandAreas writes
 * blocks and stairs straight into the tile, shape and level arrays.
 */
#include "Scripts/Generation/SlideShapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Scripts/MapModel/MapUtil.h"
#include "Scripts/MapModel/ShapeType.h"
#include "Scripts/MapModel/TileType.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The horizontal unit vector to the right of d seen from above.
glm::vec3 RightOf(glm::vec3 d) {
    return engine::Vector3::Normalize(engine::Vector3::Cross(kUp, d));
}

// The curve passes only halfway to the control point: at t = 0.5 the weights are 1/4, 1/2 and 1/4.
glm::vec3 Bezier(glm::vec3 p0, glm::vec3 c, glm::vec3 p2, float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * c + t * t * p2;
}

// n must not be 0: 0 / 0 would put NaN into the points. At i = n the result is exactly 1, so a
// loop that includes n reaches its end.
float Fraction(int i, int n) {
    return static_cast<float>(i) / static_cast<float>(n);
}

// The number is drawn, not counted, so two slides can get the same name.
std::string NameWithNumber(const char* prefix) {
    return fmt::format("{}{}", prefix, engine::Random::Range(0, 999999));
}

int DrawMaterialIndex() {
    return engine::Random::Range(0, 5);
}

// The record every shape returns: a tube of radius 1.5 with 30 sides.
SlideData SlideRecord(std::vector<glm::vec3> points, SlideType type) {
    SlideData slide;
    slide.points = std::move(points);
    slide.radius = 1.5f;
    slide.sides = 30;
    slide.type = type;
    return slide;
}

// Below the lower bound the lower, else above the upper the upper: a
// partition narrower than two cells clamps to the upper bound.
float Limit(float value, int lower, int upper) {
    if (value < static_cast<float>(lower)) return static_cast<float>(lower);
    if (value > static_cast<float>(upper)) return static_cast<float>(upper);
    return value;
}

// The three arrays share one row-by-row index, but only tileMap's size is tested, so shapeMap and
// levelMap must be at least as long.
void WriteCell(PoolMapData& data, int x, int z, TileType tile, ShapeType shape, int level) {
    // No bounds test against the partition; only writes past the arrays are dropped.
    const int index = x + z * data.width;
    if (index < 0 || static_cast<std::size_t>(index) >= data.tileMap.size()) return;
    data.tileMap[index] = static_cast<int>(tile);
    data.shapeMap[index] = static_cast<int>(shape);
    data.levelMap[index] = level;
}

}  // namespace

SlideData SlideShapes::CreateSimpleSlide(glm::vec3 start, glm::vec3 end) {
    const glm::vec3 d = end - start;
    const glm::vec3 right = RightOf(engine::Vector3::Normalize(d));
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 30; ++i) {
        const float t = Fraction(i, 30);
        // The sine bows the line sideways by up to 1 unit at the middle and brings it back at both
        // ends.
        points.push_back(start + d * t + right * std::sin(engine::Mathf::PI * t));
    }
    SlideData slide = SlideRecord(std::move(points), SlideType::Straight);
    slide.slideName = NameWithNumber("PoolSlide_");
    slide.materialIndex = DrawMaterialIndex();
    return slide;
}

// The sign of side picks the way it bends. On a 20 unit slide the control point lies 7 to the side
// and 1 up, so the curve itself swings out 3.5 and rises half a unit above the straight line. The
// material index keeps the record's default.
SlideData SlideShapes::CreateArcSlide(glm::vec3 start, glm::vec3 end, float side) {
    const glm::vec3 right = RightOf(engine::Vector3::Normalize(end - start));
    const float bulge = 0.35f * engine::Vector3::Magnitude(end - start);
    const glm::vec3 control = (start + end) * 0.5f + right * side * bulge + kUp;
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 40; ++i) points.push_back(Bezier(start, control, end, Fraction(i, 40)));
    points.front() = start;
    points.back() = end;
    SlideData slide = SlideRecord(std::move(points), SlideType::Curve);
    slide.slideName = NameWithNumber("ArcSlide_");
    return slide;
}

// The control point is 8 to the side whatever the length, so the curve swings out 4. The extra
// sink grows with t, which makes the last point land 2.5 below end rather than on it.
SlideData SlideShapes::CreateWideCurveSlide(glm::vec3 start, glm::vec3 end, float curveSign) {
    const glm::vec3 right = RightOf(engine::Vector3::Normalize(end - start));
    const glm::vec3 control = (start + end) * 0.5f + right * (8.0f * curveSign) + kUp;
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 40; ++i) {
        const float t = Fraction(i, 40);
        points.push_back(Bezier(start, control, end, t) - glm::vec3(0.0f, 2.5f * t, 0.0f));
    }
    SlideData slide = SlideRecord(std::move(points), SlideType::Curve);
    slide.slideName = NameWithNumber("WideCurve_");
    slide.materialIndex = DrawMaterialIndex();
    return slide;
}

// Two and a half turns around an axis that moves from start to end, while the ring shrinks from 6
// to 1.8. Neither end is met exactly: the first point lies 6 from start along x, and the last lies
// 1.8 from end horizontally and 1.5 below it.
SlideData SlideShapes::CreateSpiralPoolSlide(glm::vec3 start, glm::vec3 end) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 80; ++i) {
        const float t = Fraction(i, 80);
        const float angle = t * engine::Mathf::PI * 2.0f * 2.5f;
        const float ring = 6.0f * (1.0f - 0.7f * t);
        points.emplace_back(start.x + (end.x - start.x) * t + std::cos(angle) * ring,
                            start.y + (end.y - start.y) * t - 1.5f * t,
                            start.z + (end.z - start.z) * t + std::sin(angle) * ring);
    }
    SlideData slide = SlideRecord(std::move(points), SlideType::Spiral);
    slide.slideName = NameWithNumber("SpiralPool_");
    slide.materialIndex = DrawMaterialIndex();
    return slide;
}

// Joins a level entry, a helix that does all the descending, and a level exit. Two turns of 24
// segments give 7 + 48 + 6 = 61 points. The sign of side sets the direction of turning.
SlideData SlideShapes::CreateHelixSlide(glm::vec3 start, glm::vec3 end, float radius, int turns,
                                        int segmentsPerTurn, float entryLength, float exitLength, float side) {
    // A steep start-to-end line keeps a shortened heading: y is dropped after normalising.
    glm::vec3 heading = engine::Vector3::Normalize(end - start);
    heading.y = 0.0f;
    if (heading.x * heading.x + heading.z * heading.z < 1e-4f) heading = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = RightOf(heading);

    const glm::vec3 entryEnd = start + heading * entryLength;
    const glm::vec3 exitStart = end - heading * exitLength;
    // The helix's axis stands midway between the end of the entry and the start of the exit.
    const float centreX = (entryEnd.x + exitStart.x) * 0.5f;
    const float centreZ = (entryEnd.z + exitStart.z) * 0.5f;
    const glm::vec3 radial(entryEnd.x - centreX, 0.0f, entryEnd.z - centreZ);
    // Starting the angle on the entry's side of the axis lets the tube run into the first turn
    // without crossing the helix. If the entry ends on the axis itself there is no such direction,
    // and side chooses one.
    const glm::vec3 u = radial.x * radial.x + radial.z * radial.z < 1e-4f ? right * side
                                                                         : engine::Vector3::Normalize(radial);
    const float startAngle = std::atan2(u.z * radius, u.x * radius);

    std::vector<glm::vec3> points;
    for (int i = 0; i <= 6; ++i) points.push_back(engine::Vector3::Lerp(start, entryEnd, Fraction(i, 6)));
    const int helixPoints = turns * segmentsPerTurn;
    // Starts at 1 because the entry's last point already stands for the start of the turn. Whole
    // turns end at the angle they began with, so the exit run leaves from there towards end.
    for (int j = 1; j <= helixPoints; ++j) {
        const float f = Fraction(j, helixPoints);
        const float angle = startAngle + f * static_cast<float>(turns) * engine::Mathf::PI * 2.0f * side;
        points.emplace_back(centreX + std::cos(angle) * radius, start.y + (end.y - start.y) * f,
                            centreZ + std::sin(angle) * radius);
    }
    // Held by value, since push_back can move the vector's storage and would leave a reference
    // dangling.
    const glm::vec3 last = points.back();
    for (int j = 1; j <= 6; ++j) points.push_back(engine::Vector3::Lerp(last, end, Fraction(j, 6)));
    points.front() = start;
    points.back() = end;

    SlideData slide = SlideRecord(std::move(points), SlideType::Spiral);
    slide.slideName = NameWithNumber("HelixSlide_");
    return slide;
}

// Only the horizontal part of forward counts, with -z used when there is none. entrySegments must
// be at least 1, while 0 for either later count leaves that stretch out. The slide ends dropHeight
// below start.
SlideData SlideShapes::CreateDropSlide(glm::vec3 start, glm::vec3 forward, float entryStraightDistance,
                                       float dropHeight, float dropForwardDistance, float straightDistance,
                                       int entrySegments, int dropSegments, int straightSegments) {
    glm::vec3 heading(forward.x, 0.0f, forward.z);
    heading = heading.x * heading.x + heading.z * heading.z < 1e-4f ? glm::vec3(0.0f, 0.0f, -1.0f)
                                                                    : engine::Vector3::Normalize(heading);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= entrySegments; ++i) {
        points.push_back(start + heading * (Fraction(i, entrySegments) * entryStraightDistance));
    }
    const glm::vec3 dropStart = points.back();
    for (int i = 1; i <= dropSegments; ++i) {
        const float t = Fraction(i, dropSegments);
        // Forward travel is linear and the fall quadratic, so the drop begins level and steepens:
        // with a height of 8, half the forward distance has fallen only 2.
        points.push_back(dropStart + heading * (t * dropForwardDistance) - glm::vec3(0.0f, t * t * dropHeight, 0.0f));
    }
    const glm::vec3 runStart = points.back();
    for (int i = 1; i <= straightSegments; ++i) {
        points.push_back(runStart + heading * (Fraction(i, straightSegments) * straightDistance));
    }
    SlideData slide = SlideRecord(std::move(points), SlideType::Drop);
    slide.slideName = NameWithNumber("DropSlide_");
    return slide;
}

// start is the top of the axis, not the first point, which lies radius away along x. Only the
// points are filled in; tube size, type and name keep SlideData's defaults. turns *
// segmentsPerTurn must be above 0.
SlideData SlideShapes::CreateSpiralSlide(glm::vec3 start, float radius, float height, int turns,
                                         int segmentsPerTurn) {
    SlideData slide;
    const int n = turns * segmentsPerTurn;
    for (int i = 0; i <= n; ++i) {
        const float t = Fraction(i, n);
        const float angle = t * static_cast<float>(turns) * engine::Mathf::PI * 2.0f;
        slide.points.emplace_back(start.x + std::cos(angle) * radius, start.y - height * t,
                                  start.z + std::sin(angle) * radius);
    }
    return slide;
}

// Keeps the end one cell inside the partition, whose y axis is world z. With edges at cells 2 and
// 10 and a cell size of 4, x stays within 12 to 36; the height is unchanged.
glm::vec3 SlideShapes::ClampSlideEndToPool(glm::vec3 pos, const BSPNode& pool, const PoolMapData& data) {
    const int cs = data.cellSize;
    const engine::RectInt& r = pool.rect;
    return glm::vec3(Limit(pos.x, r.xMin() * cs + cs, r.xMax() * cs - cs), pos.y,
                     Limit(pos.z, r.yMin() * cs + cs, r.yMax() * cs - cs));
}

// The halving is in whole cells and the result is a cell's low corner: x = 3 and width 5 give cell
// 5, or 20 with a cell size of 4. The height is always 0.
glm::vec3 SlideShapes::GetRoomCenterWorld(const BSPNode& node, const PoolMapData& data) {
    const int cs = data.cellSize;
    const engine::RectInt& room = node.room;
    return glm::vec3(static_cast<float>((room.x + room.width / 2) * cs), 0.0f,
                     static_cast<float>((room.y + room.height / 2) * cs));
}

// The room's centre cell becomes the island's low corner, so the 2 x 2 island extends from it
// towards larger x and z. Records are appended, so a second call would add every island again.
void SlideShapes::CreateIslandsFromPools(PoolMapData& data) {
    for (const auto& leaf : data.bspNodeList) {
        if (!leaf || leaf->roomType != RoomType::LargePool) continue;
        IslandData island;
        island.cell = MapUtil::WorldToCell(GetRoomCenterWorld(*leaf, data), data.cellSize);
        island.sizeX = 2;
        island.sizeY = 2;
        island.level = leaf->level + 2;
        data.islands.push_back(island);
    }
}

void SlideShapes::CreateIslandAreas(PoolMapData& data) {
    for (const auto& leaf : data.bspNodeList) {
        if (leaf && leaf->roomType == RoomType::LargePool) CreateIslandArea(*leaf, data);
    }
}

// Fills a 4 x 3 block two levels above the pool, two cells in from the partition's low corner. For
// a pool at (10, 20) on level 0 the block covers x 12 to 15 and z 22 to 24 at level 2, with the
// stairs at z 25 on level 0. The partition must be at least 6 x 6 cells to contain it all.
void SlideShapes::CreateIslandArea(const BSPNode& pool, PoolMapData& data) {
    const int px = pool.rect.x;
    const int pz = pool.rect.y;
    const int level = pool.level;
    for (int dx = 0; dx <= 3; ++dx) {
        for (int dz = 0; dz <= 2; ++dz) {
            WriteCell(data, px + 2 + dx, pz + 2 + dz, TileType::Floor, ShapeType::Flat, level + 2);
        }
    }
    // Double stairs on the pool's level, rising south onto the block.
    for (int dx = 0; dx <= 3; ++dx) {
        WriteCell(data, px + 2 + dx, pz + 5, TileType::Floor, ShapeType::StairSouth2X, level);
    }
}
