/*
 * Lays slides through the Tunnel leaves of a map, joining neighbours that lie on opposite sides.
 * For each such pair the first neighbour's shared wall decides the number of slides, both walls
 * are divided into that many points, and the points are matched by index. Each match becomes a
 * sampled path appended to the map's slides, after which an opening is instantiated at both of its
 * ends. Partition rectangles are measured in cells and their y is the world's z, while path points
 * are in world units.
 */
#include "Scripts/Generation/TunnelSlides.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Scripts/Generation/FloorLevels.h"
#include "Scripts/Generation/SlideShapes.h"
#include "Scripts/MapModel/MapUtil.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {

// Halves are kept: a room at x = 2 with width 5 has its centre at 4.5.
glm::vec2 RoomCentre(const engine::RectInt& room) {
    return glm::vec2(static_cast<float>(room.x) + static_cast<float>(room.width) * 0.5f,
                     static_cast<float>(room.y) + static_cast<float>(room.height) * 0.5f);
}

std::string VectorText(glm::vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

void Append(std::vector<glm::vec3>& points, const std::vector<glm::vec3>& piece) {
    points.insert(points.end(), piece.begin(), piece.end());
}

}  // namespace

// The map is held as a plain pointer and read on later calls, so it must outlive this object.
TunnelSlides::TunnelSlides(const PoolMapData* mainMap, engine::Ref<engine::GameObject> holePrefab)
    : mainMap_(mainMap), holePrefab_(std::move(holePrefab)) {}

void TunnelSlides::CreateTunnelSlidesAdvanced(PoolMapData& data) const {
    for (const auto& tunnel : data.bspNodeList) {
        if (!tunnel || tunnel->roomType != RoomType::Tunnel) continue;
        const BSPNode* west = nullptr;
        const BSPNode* east = nullptr;
        const BSPNode* north = nullptr;
        const BSPNode* south = nullptr;
        // A later neighbour on the same side replaces an earlier one.
        for (const auto& other : data.bspNodeList) {
            // Both lists are the same one, so the tunnel has to skip itself.
            if (!other || other == tunnel || !FloorLevels::IsAdjacent(*other, *tunnel)) continue;
            const glm::vec2 d = GetDirection(*tunnel, *other);
            if (d.x < 0.0f) west = other.get();
            else if (d.x > 0.0f) east = other.get();
            else if (d.y > 0.0f) north = other.get();
            else south = other.get();
        }
        // The two axes are independent: a tunnel with neighbours on all four sides gets both sets
        // of slides, crossing inside it.
        if (west && east) CreateSlideBetweenRooms(*west, *tunnel, *east, data);
        if (north && south) CreateSlideBetweenRooms(*north, *tunnel, *south, data);
    }
}

// Centres (5, 5) and (12, 8) differ by (7, 3), which gives (1, 0). An exact diagonal goes to the z
// axis because the comparison is strict, and coinciding centres give (0, -1).
glm::vec2 TunnelSlides::GetDirection(const BSPNode& center, const BSPNode& other) {
    glm::vec2 v = RoomCentre(other.room) - RoomCentre(center.room);
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    v = length > 1e-5f ? v / length : glm::vec2(0.0f);
    if (std::fabs(v.x) > std::fabs(v.y)) return glm::vec2(v.x > 0.0f ? 1.0f : -1.0f, 0.0f);
    return glm::vec2(0.0f, v.y > 0.0f ? 1.0f : -1.0f);
}

void TunnelSlides::CreateSlideBetweenRooms(const BSPNode& a, const BSPNode& tunnel, const BSPNode& b,
                                           PoolMapData& data) const {
    const int cs = data.cellSize;
    const float csf = static_cast<float>(cs);
    // The first neighbour's wall sets the count for both walls.
    const int count = GetSlideCount(GetSharedLength(a, tunnel));
    // The second wall may be shorter and then has its points closer together: walls of 10 and 5
    // cells both get 4 points, 2 cells apart on the first and 1 on the second.
    const std::vector<glm::vec3> entries = GetWallPoints(a, tunnel, count, static_cast<float>(a.level * cs));
    const std::vector<glm::vec3> exits = GetWallPoints(b, tunnel, count, static_cast<float>(b.level * cs));
    // Each list is either empty or holds exactly count points, so this test is what allows
    // indexing both by k. Nothing has been added to the map or the scene at this point.
    if (entries.empty() || exits.empty()) return;
    const glm::vec3 centre = SlideShapes::GetRoomCenterWorld(tunnel, data);

    for (int k = 0; k < count; ++k) {
        const glm::vec3 entry = entries[k];
        const glm::vec3 exit = exits[k];
        const glm::vec3 entryStep = MapUtil::GetGridDir(entry, centre);
        const glm::vec3 exitStep = MapUtil::GetGridDir(exit, centre);

        SlideData slide = CreateAdvancedSlide(entry, entry + entryStep * csf, exit + exitStep * csf, exit);
        // CreateAdvancedSlide knows only points, so the cells and levels of the two ends are
        // filled in here.
        slide.startCell = MapUtil::WorldToCell(entry, cs);
        slide.endCell = MapUtil::WorldToCell(exit, cs);
        slide.startLevel = a.level;
        slide.endLevel = b.level;
        // Copied before the move below, which gives the slide's contents away.
        slide.knots = slide.points;
        data.slides.push_back(std::move(slide));

        // The entry opening faces into the tunnel, the exit opening out of it.
        CreateWallHole(entry, entryStep);
        CreateWallHole(exit, -exitStep);
    }
}

// Overlap of the two rectangles along the wall they share, in cells: y ranges 0 to 10 and 4 to 12
// overlap by 6. Ranges that miss each other would give a negative number, hence the clamp to 0.
float TunnelSlides::GetSharedLength(const BSPNode& a, const BSPNode& b) {
    const engine::RectInt& ra = a.rect;
    const engine::RectInt& rb = b.rect;
    // A gap of one cell still counts as touching; the vertical test comes first.
    if (std::abs(ra.xMax() - rb.xMin()) <= 1 || std::abs(rb.xMax() - ra.xMin()) <= 1) {
        return static_cast<float>(std::max(0, std::min(ra.yMax(), rb.yMax()) - std::max(ra.yMin(), rb.yMin())));
    }
    if (std::abs(ra.yMax() - rb.yMin()) <= 1 || std::abs(rb.yMax() - ra.yMin()) <= 1) {
        return static_cast<float>(std::max(0, std::min(ra.xMax(), rb.xMax()) - std::max(ra.xMin(), rb.xMin())));
    }
    return 0.0f;
}

// A width of 4 gives 1, 7.5 gives 3 and 12 is capped at 4. Width 0 also gives 1, so the count does
// not tell whether a wall exists; GetSharedEdge does.
int TunnelSlides::GetSlideCount(float width) {
    const float n = std::floor(width / 2.5f);
    if (n > 4.0f) return 4;
    if (n < 1.0f) return 1;
    return static_cast<int>(n);
}

std::vector<glm::vec3> TunnelSlides::GetWallPoints(const BSPNode& a, const BSPNode& b, int count, float y) const {
    if (!mainMap_) {
        engine::Debug::LogError("GetWallPoints: the generator has no map to take the cell size from");
        return {};
    }
    const std::optional<EdgeSpan> span = GetSharedEdge(a, b);
    if (!span) {
        engine::Debug::Log(fmt::format("❌ No shared edge: {} - {}", a.nodeNo, b.nodeNo));
        return {};
    }
    engine::Debug::Log(fmt::format("✅ Edge length: {}", span->Length()));
    return GetSlideEntryPoints(*span, count, y, mainMap_->cellSize);
}

// With a covering x 0 to 10, y 0 to 8 and b covering x 11 to 20, y 3 to 12, the result runs from
// (10, 3) to (10, 8). Swapping the arguments moves it to x = 11. The strict comparisons reject
// rectangles that meet only at a corner.
std::optional<EdgeSpan> TunnelSlides::GetSharedEdge(const BSPNode& a, const BSPNode& b) {
    const engine::RectInt& ra = a.rect;
    const engine::RectInt& rb = b.rect;
    const int yLo = std::max(ra.yMin(), rb.yMin());
    const int yHi = std::min(ra.yMax(), rb.yMax());
    const int xLo = std::max(ra.xMin(), rb.xMin());
    const int xHi = std::min(ra.xMax(), rb.xMax());
    auto span = [](int x0, int y0, int x1, int y1) {
        return EdgeSpan::Create(glm::vec2(static_cast<float>(x0), static_cast<float>(y0)),
                                glm::vec2(static_cast<float>(x1), static_cast<float>(y1)));
    };
    // The span always lies on a's own boundary.
    if (std::abs(ra.xMax() - rb.xMin()) <= 1 && yLo < yHi) return span(ra.xMax(), yLo, ra.xMax(), yHi);
    if (std::abs(ra.xMin() - rb.xMax()) <= 1 && yLo < yHi) return span(ra.xMin(), yLo, ra.xMin(), yHi);
    if (std::abs(ra.yMax() - rb.yMin()) <= 1 && xLo < xHi) return span(xLo, ra.yMax(), xHi, ra.yMax());
    if (std::abs(ra.yMin() - rb.yMax()) <= 1 && xLo < xHi) return span(xLo, ra.yMin(), xHi, ra.yMin());
    return std::nullopt;
}

std::vector<glm::vec3> TunnelSlides::GetSlideEntryPoints(const EdgeSpan& span, int count, float y, int cellSize) {
    if (count <= 0) return {};
    const float length = span.Length();
    if (length < 0.01f) {
        // Only a warning: the points are still produced, and for a span without length they all
        // fall on its start.
        engine::Debug::LogWarning(fmt::format("Too small span: {} - {}", VectorText(span.start), VectorText(span.end)));
    }
    const glm::vec2 d = span.Direction();
    const float step = length / static_cast<float>(count + 1);
    // Going through a whole level snaps the height to a multiple of cellSize.
    const int level = MapUtil::WorldToLevel(y, cellSize);
    // count points dividing the span into count + 1 parts; its ends are never used.
    std::vector<glm::vec3> points;
    // A span from (10, 3) to (10, 8) with count 2 has a step of 5/3, so y is 4.67 and 6.33,
    // rounded to cells 5 and 6. With cellSize 4 the points lie at x = 40, z = 20 and 24.
    for (int i = 1; i <= count; ++i) {
        const glm::vec2 p = span.start + d * step * static_cast<float>(i);
        const int cx = engine::Mathf::RoundToInt(p.x);
        const int cz = engine::Mathf::RoundToInt(p.y);
        points.emplace_back(static_cast<float>(cx * cellSize), static_cast<float>(level * cellSize),
                            static_cast<float>(cz * cellSize));
    }
    return points;
}

SlideData TunnelSlides::CreateAdvancedSlide(glm::vec3 entryPoint, glm::vec3 entryInner, glm::vec3 exitInner,
                                            glm::vec3 exitPoint) {
    // In one cell, along x at the entry height, along z while changing
    // height, and out one cell.
    const glm::vec3 corner(exitInner.x, entryInner.y, entryInner.z);
    const glm::vec3 corners[] = {entryPoint, entryInner, corner, exitInner, exitPoint};
    SlideData slide;
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 offset = corners[i + 1] - corners[i];
        Append(slide.points, GenerateStraightLine(corners[i], engine::Vector3::Normalize(offset),
                                                  engine::Vector3::Magnitude(offset), 0.5f));
    }
    // The name is drawn before the material; swapping the two changes what a given generator state
    // produces.
    slide.slideName = fmt::format("Slide_{}", engine::Random::Range(0, 999999));
    slide.materialIndex = engine::Random::Range(0, 5);
    slide.radius = 1.5f;
    slide.sides = 30;
    slide.type = SlideType::Straight;
    return slide;
}

// Returns n + 1 points including start, and expects a unit dir and a positive step. Rounding up
// means the last point can pass the end: length 2.2 with step 0.5 gives n = 5 and a last point at
// 2.5.
std::vector<glm::vec3> TunnelSlides::GenerateStraightLine(glm::vec3 start, glm::vec3 dir, float length,
                                                          float step) {
    const int n = static_cast<int>(std::ceil(length / step));
    std::vector<glm::vec3> points;
    for (int i = 0; i <= n; ++i) points.push_back(start + dir * step * static_cast<float>(i));
    return points;
}

// start is on the axis, so the first point lies radius away along x. angleStep is in degrees: 5
// points at 90 make one full turn, the last 4 * heightStep below the first.
std::vector<glm::vec3> TunnelSlides::GenerateSpiral(glm::vec3 start, int count, float radius, float heightStep,
                                                    float angleStep) {
    std::vector<glm::vec3> points;
    float angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float radians = angle * engine::Mathf::Deg2Rad;
        points.emplace_back(start.x + std::cos(radians) * radius, start.y - static_cast<float>(i) * heightStep,
                            start.z + std::sin(radians) * radius);
        angle += angleStep;
    }
    return points;
}

void TunnelSlides::CreateWallHole(glm::vec3 pos, glm::vec3 dir) const {
    // The caller has already stored the slide, so a missing template costs only the opening.
    if (!holePrefab_) {
        engine::Debug::LogError("holePrefab is not assigned!");
        return;
    }
    // Top level of the scene: no clear of the built map removes it.
    engine::Instantiate(holePrefab_.get(), pos, engine::Quaternion::LookRotation(dir, glm::vec3(0.0f, 1.0f, 0.0f)));
}
