/*
 * Fills the map record with slides for the large pools, then derives islands from the slides and
 * stairs from the islands, so the three data-wide Create steps run in that order. The geometry
 * comes from LargePoolPieces; the code here picks the leaves, labels the results and appends them
 * to data. Room types and levels must be set beforehand, because both are read from the leaves.
 */
#include "Scripts/Generation/LargePoolSlides.h"

#include <utility>

#include <fmt/format.h>

#include "Scripts/Generation/LargePoolPieces.h"
#include "engine/math/Random.h"

engine::RectInt LargePoolSlides::GetLargePoolArea(const BSPNode& node) {
    return LargePoolPieces::Area(node);
}

void LargePoolSlides::CreateLargePoolSlides(PoolMapData& data) {
    for (const auto& leaf : data.bspNodeList) {
        if (leaf->roomType == RoomType::LargePool) CreateSlideInPool(*leaf, data);
    }
}

void LargePoolSlides::CreateSlideInPool(const BSPNode& pool, PoolMapData& data) {
    const LargePoolPieces::SlideFrame frame = LargePoolPieces::Frame(GetLargePoolArea(pool), data.cellSize, pool.level);
    // The frame holds a start and a side for each of the two slides, while both share one axis; k
    // also becomes the material index, 0 or 1.
    for (int k = 0; k < 2; ++k) {
        SlideData slide = CreateLoopRampSlide(frame.start[k], frame.axis, LargePoolPieces::kRadius,
                                              LargePoolPieces::kDrop, LargePoolPieces::kTurns,
                                              LargePoolPieces::kSegments, LargePoolPieces::kEntry,
                                              LargePoolPieces::kExit, frame.side[k]);
        slide.knots = slide.points;
        slide.materialIndex = k;
        data.slides.push_back(std::move(slide));
    }
}

SlideData LargePoolSlides::CreateLoopRampSlide(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop,
                                               float turns, int segments, float entryLength, float exitLength,
                                               float side) {
    SlideData slide;
    slide.points =
        LargePoolPieces::LoopRamp(start, forward, radius, totalDrop, turns, segments, entryLength, exitLength, side);
    // The number only labels the slide, and nothing here stops two slides from drawing the same
    // one.
    slide.slideName = fmt::format("LoopRampSlide_{}", engine::Random::Range(0, 999999));
    slide.radius = LargePoolPieces::kTubeRadius;
    slide.sides = LargePoolPieces::kTubeSides;
    slide.type = SlideType::Spiral;
    return slide;
}

void LargePoolSlides::CreateIslandsFromSlides(PoolMapData& data) {
    for (const SlideData& slide : data.slides) {
        if (!slide.points.empty()) data.islands.push_back(LargePoolPieces::IslandFor(slide, data.cellSize));
    }
}

void LargePoolSlides::CreateSpiralStairsFromIslands(PoolMapData& data) {
    data.stairspirals.clear();
    for (const IslandData& island : data.islands) data.stairspirals.push_back(LargePoolPieces::StairFor(island));
}

WaterAreaData* LargePoolSlides::FindWaterAreaForPool(const BSPNode& pool, PoolMapData& data) {
    // Integer halves: a rect at x 4 with width 9 gives column 4 + 4 = 8. Cells on an area's
    // minCell and maxCell borders count as inside.
    const glm::ivec2 p(pool.rect.x + pool.rect.width / 2, pool.rect.y + pool.rect.height / 2);
    for (WaterAreaData& area : data.waterAreas) {
        if (area.minCell.x <= p.x && p.x <= area.maxCell.x && area.minCell.y <= p.y && p.y <= area.maxCell.y) {
            return &area;
        }
    }
    return nullptr;
}
