/*
 * Adds a slide to the map for each SliderPool room that has a leaf exactly one level below it. The
 * tree walk finds the rooms, the map's leaf list supplies the targets, and the two rooms' facing
 * sides give the end points of a drawn curve. Levels, rooms and the leaf list must be final first,
 * because the slide stores positions and levels worked out from them. Two random sources are in
 * use, so repeating a result needs both in the same state.
 */
#include "Scripts/Generation/RoomSlides.h"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Scripts/Building/SlidePattern.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace {

glm::vec2 RoomCentre(const engine::RectInt& room) {
    return glm::vec2(static_cast<float>(room.x) + static_cast<float>(room.width) * 0.5f,
                     static_cast<float>(room.y) + static_cast<float>(room.height) * 0.5f);
}

glm::ivec2 RoundHalfToEven(glm::vec2 v) {
    return glm::ivec2(engine::Mathf::RoundToInt(v.x), engine::Mathf::RoundToInt(v.y));
}

// Rooms with the same centre give a length of zero; the test avoids dividing by it and returns no
// direction.
glm::vec2 NormalisedOrZero(glm::vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v / length : glm::vec2(0.0f);
}

}  // namespace

// Slides are appended, so a second walk over the same tree adds a second set.
void RoomSlides::CreateSliders(const std::shared_ptr<BSPNode>& node, PoolMapData& data, SeededDraws& draws) {
    if (!node) return;
    if (node->roomType == RoomType::SliderPool) {
        engine::Debug::Log("Found SliderPool node");
        CreateSliderInRoom(*node, data, draws);
    }
    CreateSliders(node->left, data, draws);
    CreateSliders(node->right, data, draws);
}

void RoomSlides::CreateSliderInRoom(const BSPNode& node, PoolMapData& data, SeededDraws& draws) {
    if (node.room.width <= 0 || node.room.height <= 0) return;
    std::vector<const BSPNode*> candidates;
    for (const auto& leaf : data.bspNodeList) {
        if (leaf && leaf->level == node.level - 1) candidates.push_back(leaf.get());
    }
    // Leaves before any draw, so a room without a target doesn't shift the random choices of later
    // rooms.
    if (candidates.empty()) return;
    const BSPNode& target = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];

    const glm::vec2 dir = NormalisedOrZero(RoomCentre(target.room) - RoomCentre(node.room));
    const glm::ivec2 a = GetEdgeCell(node.room, dir);
    const glm::ivec2 b = GetEdgeCell(target.room, -dir);
    // One step past each inner edge cell, onto the rooms' outermost rows.
    const glm::ivec2 step = RoundHalfToEven(dir);
    // For a room at x 10 with width 8 and a target to the east, the inner edge cell is 16 and the
    // start 17, the room's last column. A target at x 20 has its inner edge cell at 21 and the end
    // at 20, its first column.
    const glm::ivec2 startCell = a + step;
    const glm::ivec2 endCell = b - step;

    const int cs = data.cellSize;
    const glm::vec3 start(static_cast<float>(startCell.x * cs), static_cast<float>(node.level * cs),
                          static_cast<float>(startCell.y * cs));
    // The end lies one unit above the target's level height: from level 2 to 1 with a cellSize of
    // 4 the slide goes from height 8 to 5.
    const glm::vec3 end(static_cast<float>(endCell.x * cs), static_cast<float>(target.level * cs + 1),
                        static_cast<float>(endCell.y * cs));

    SlideData slide = GenerateSlideData(start, end, draws);
    slide.startCell = startCell;
    slide.endCell = endCell;
    slide.startLevel = node.level;
    slide.endLevel = target.level;
    data.slides.push_back(std::move(slide));
}

glm::ivec2 RoomSlides::GetEdgeCell(const engine::RectInt& room, glm::vec2 dir) {
    const glm::ivec2 r = RoundHalfToEven(dir);
    if (std::abs(r.x) > std::abs(r.y)) {
        const int x = r.x > 0 ? room.x + room.width - 2 : room.x + 1;
        return glm::ivec2(x, room.y + room.height / 2);
    }
    // Ties, diagonal ones and the zero direction included, take the north or south side.
    const int z = r.y > 0 ? room.y + room.height - 2 : room.y + 1;
    return glm::ivec2(room.x + room.width / 2, z);
}

SlideData RoomSlides::GenerateSlideData(glm::vec3 start, glm::vec3 end, SeededDraws& draws) {
    SlideData slide;
    // The number is drawn from 100000 values with no test for repeats, so a name can't serve as a
    // unique key.
    slide.slideName = fmt::format("Slide_{}", draws.RandInt(0, 100000));
    slide.radius = 1.5f;
    slide.sides = 30;

    int pattern = engine::Random::Range(0, 4);
    std::vector<glm::vec3> points;
    switch (pattern) {
        case 0: points = SlidePattern::Straight(start, end, 10); break;
        case 1: points = SlidePattern::SCurve(start, end, 20, 5.0f); break;
        case 2: points = SlidePattern::Spiral(start, end, 3, 60, 5.0f); break;
        default: points = SlidePattern::Drop(start, end, 15); break;
    }
    // Fewer than two points make no path, so a straight one takes over, and pattern is reset to
    // keep the stored type in step with the points.
    if (points.size() < 2) {
        points = SlidePattern::Straight(start, end, 10);
        pattern = 0;
    }
    // The cast ties SlideType's numbering to the switch cases above; change both together.
    slide.type = static_cast<SlideType>(pattern);
    slide.points = std::move(points);
    return slide;
}
