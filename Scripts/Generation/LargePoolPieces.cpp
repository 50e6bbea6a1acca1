/*
 * Computes large-pool geometry from plain numbers, with no access to the finished grids. Area
 * trims a partition to its water rectangle, Frame places two slide starts over that rectangle, and
 * LoopRamp turns a start into a path. The island is then read off the path's first and last points
 * and the stair off the island, so a changed path needs both derived again. Paths are in world
 * units, while areas, islands and stairs are in cells.
 */
#include "Scripts/Generation/LargePoolPieces.h"

#include <algorithm>
#include <cmath>

#include "Scripts/MapModel/MapUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace {

// Library trigonometry in double, narrowed like the rest of the slide maths.
float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace

engine::RectInt LargePoolPieces::Area(const BSPNode& node) {
    const engine::RectInt& r = node.rect;
    if (r.width > r.height) {
        // Integer division leaves any odd cell at the far end: a 12 by 8 partition at the origin
        // keeps 9 columns starting at x 1, with 1 cell free before them and 2 after. A square
        // partition takes the other branch.
        const int keptWidth = (3 * r.width) / 4;
        return engine::RectInt{r.x + (r.width - keptWidth) / 2, r.y + 1, keptWidth, r.height - 2};
    }
    const int keptHeight = (3 * r.height) / 4;
    return engine::RectInt{r.x + 1, r.y + (r.height - keptHeight) / 2, r.width - 2, keptHeight};
}

LargePoolPieces::SlideFrame LargePoolPieces::Frame(const engine::RectInt& area, int cellSize, int level) {
    const int cs = cellSize;
    const float csf = static_cast<float>(cs);
    // Judged on the trimmed area, which can differ from the partition: 10 by 9 trims to 7 by 7,
    // and the tie makes the slides run along z.
    const bool alongX = area.width > area.height;
    const glm::vec3 axis = alongX ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 sideVector = alongX ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    const int length = alongX ? area.width : area.height;

    // The middle of the area counted in cell edges, not in cell anchors.
    const float cx = (static_cast<float>(area.width) * 0.5f + static_cast<float>(area.x)) * csf;
    const float cz = (static_cast<float>(area.height) * 0.5f + static_cast<float>(area.y)) * csf;
    // Moves the start back from the middle by 0.225 of the length, leaving more room ahead for the
    // entry and helix.
    const float shift = static_cast<float>(length * cs) * -0.5f * 0.45f;
    const float baseX = cx + axis.x * shift;
    const float baseZ = cz + axis.z * shift;
    // With cells of 4, level 0 gives 9 and level -1 gives 5.
    const float y = static_cast<float>((cs + cs + level * cs) + 1);

    SlideFrame frame;
    frame.axis = axis;
    for (int k = 0; k < 2; ++k) {
        // Offsets are -10 and +10 world units, so the starts stay 20 apart whatever the cell size
        // or pool width.
        const float offset = (static_cast<float>(k) - 0.5f) * 20.0f;
        frame.start[k] = glm::vec3(baseX + sideVector.x * offset, y, baseZ + sideVector.z * offset);
        frame.side[k] = offset < 0.0f ? -1.0f : 1.0f;
    }
    return frame;
}

std::vector<glm::vec3> LargePoolPieces::LoopRamp(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop,
                                                 float turns, int segments, float entryLength, float exitLength,
                                                 float side) {
    std::vector<glm::vec3> points;
    // Nine entry points, one per segment and eight exit points: 137 for 120 segments.
    points.reserve(9 + std::max(segments, 0) + 8);

    glm::vec3 heading(forward.x, 0.0f, forward.z);
    // The heading is flattened, so the entry stays level; a forward that is zero or nearly
    // vertical falls back to +z.
    heading = glm::dot(heading, heading) < 0.0001f ? glm::vec3(0, 0, 1) : engine::Vector3::Normalize(heading);
    const glm::vec3 right = engine::Vector3::Normalize(engine::Vector3::Cross(glm::vec3(0, 1, 0), heading));

    const glm::vec3 entryEnd = start + heading * entryLength;
    // Ahead of the entry's end as well as beside it: the path steps inward
    // where the entry meets the helix.
    const glm::vec3 centre = (entryEnd + heading * radius) + right * side * radius;

    for (int i = 0; i <= 8; ++i) points.push_back(engine::Vector3::Lerp(start, entryEnd, static_cast<float>(i) * 0.125f));

    // Angles are measured from +x towards +z, matching the cosine on x and sine on z below.
    const float startAngle = Atan2(entryEnd.z - centre.z, entryEnd.x - centre.x);
    const float sweep = turns * side * engine::Mathf::PI * 2.0f;
    // Starts at 1 because t = 0 would add a point at the entry's end height before any turn. The
    // drop is linear in t: with a drop of 11, halfway round is 5.5 down.
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = startAngle + sweep * t;
        points.emplace_back(centre.x + Cos(angle) * radius, entryEnd.y - t * totalDrop, centre.z + Sin(angle) * radius);
    }

    const glm::vec3 last = points.back();
    // Flattened so that the exit runs level at the helix's final height; a chord too short to give
    // a direction falls back to the entry heading.
    glm::vec3 exitDirection = last - points[points.size() - 2];
    exitDirection.y = 0.0f;
    exitDirection = glm::dot(exitDirection, exitDirection) >= 0.0001f ? engine::Vector3::Normalize(exitDirection)
                                                                       : heading;
    const glm::vec3 exitEnd = last + exitDirection * exitLength;
    for (int i = 1; i <= 8; ++i) points.push_back(engine::Vector3::Lerp(last, exitEnd, static_cast<float>(i) * 0.125f));
    return points;
}

IslandData LargePoolPieces::IslandFor(const SlideData& slide, int cellSize) {
    return IslandAround(slide, cellSize, MapUtil::WorldToCell(slide.points.front(), cellSize));
}

IslandData LargePoolPieces::IslandAround(const SlideData& slide, int cellSize, glm::ivec2 cell) {
    const glm::vec3 first = slide.points.front();
    const glm::vec3 last = slide.points.back();

    IslandData island;
    island.sizeX = 2;
    island.sizeY = 2;
    island.prefabIndex = 0;
    island.hasLadder = false;
    // The start's extra unit of height rounds away: 9 over cells of 4 is 2.25, giving level 2.
    island.level = engine::Mathf::RoundToInt(first.y / static_cast<float>(cellSize));

    // The island's start edge faces the slide's overall direction of travel.
    const glm::vec3 travel = engine::Vector3::Normalize(last - first);
    if (std::fabs(travel.x) > std::fabs(travel.z)) {
        island.direction = travel.x > 0.0f ? Direction::East : Direction::West;
        // The start cell stays on the leading edge: travelling east from cell 7 the island covers
        // 6 and 7, travelling west 7 and 8.
        island.cell = travel.x > 0.0f ? glm::ivec2(cell.x - island.sizeX + 1, cell.y) : cell;
    } else {
        island.direction = travel.z > 0.0f ? Direction::North : Direction::South;
        island.cell = travel.z > 0.0f ? glm::ivec2(cell.x, cell.y - island.sizeY + 1) : cell;
    }
    return island;
}

StairSpiralData LargePoolPieces::StairFor(const IslandData& island) {
    StairSpiralData stair;
    stair.direction = MapUtil::OppositeDirection(island.direction);
    const glm::ivec2 c = island.cell;
    // The offsets are not symmetrical. For an island at (6, 5), South gives (6, 4) and West (5,
    // 5), outside it, while North gives (6, 6) and East (7, 5), within its last row or column.
    switch (stair.direction) {
        case Direction::South: stair.cell = glm::ivec2(c.x, c.y - 1); break;
        case Direction::North: stair.cell = glm::ivec2(c.x, c.y + island.sizeY - 1); break;
        case Direction::West: stair.cell = glm::ivec2(c.x - 1, c.y); break;
        case Direction::East: stair.cell = glm::ivec2(c.x + island.sizeX - 1, c.y); break;
    }
    // StairUp lowers this afterwards where the floor at the post is below 0.
    stair.startLevel = 0;
    stair.endLevel = island.level;
    stair.prefabIndex = 0;
    return stair;
}
