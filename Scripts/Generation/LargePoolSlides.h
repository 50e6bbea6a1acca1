#pragma once

#include <glm/vec3.hpp>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/math/RectInt.h"

// Two loop slides over every large pool, a raised island at each slide's
// start and a spiral stair up to each island. Records only: no grid cell is
// written here. Slide names draw from the engine's shared generator.
class LargePoolSlides {
public:
    // Two slides for every LargePool leaf of the map's list, in list order.
    static void CreateLargePoolSlides(PoolMapData& data);
    static void CreateSlideInPool(const BSPNode& pool, PoolMapData& data);
    static engine::RectInt GetLargePoolArea(const BSPNode& node);
    static SlideData CreateLoopRampSlide(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop,
                                         float turns, int segments, float entryLength, float exitLength, float side);
    // One island per slide with points; the list is not cleared first.
    static void CreateIslandsFromSlides(PoolMapData& data);
    // One stair per island; the list is cleared first.
    static void CreateSpiralStairsFromIslands(PoolMapData& data);
    // The first water area holding the centre cell of the pool's partition.
    static WaterAreaData* FindWaterAreaForPool(const BSPNode& pool, PoolMapData& data);
};
