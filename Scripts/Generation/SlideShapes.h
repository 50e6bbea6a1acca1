#pragma once

#include <glm/vec3.hpp>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"

// Further slide shapes, the clamp of a slide end into a pool and the island
// variants. The shapes only compute a record; callers decide whether it
// joins a map. Their draws come from the engine's shared generator.
class SlideShapes {
public:
    // A straight run bowed one unit to the right at its middle.
    static SlideData CreateSimpleSlide(glm::vec3 start, glm::vec3 end);
    // A Bezier arc bulging to side (-1 left, +1 right).
    static SlideData CreateArcSlide(glm::vec3 start, glm::vec3 end, float side);
    // A Bezier curve 8 units wide to curveSign's side, sinking 2.5 units.
    static SlideData CreateWideCurveSlide(glm::vec3 start, glm::vec3 end, float curveSign);
    // 2.5 narrowing turns from start to end, sinking 1.5 units more.
    static SlideData CreateSpiralPoolSlide(glm::vec3 start, glm::vec3 end);
    static SlideData CreateHelixSlide(glm::vec3 start, glm::vec3 end, float radius, int turns, int segmentsPerTurn,
                                      float entryLength, float exitLength, float side);
    static SlideData CreateDropSlide(glm::vec3 start, glm::vec3 forward, float entryStraightDistance,
                                     float dropHeight, float dropForwardDistance, float straightDistance,
                                     int entrySegments, int dropSegments, int straightSegments);
    // Points only: a spiral falling height over its turns.
    static SlideData CreateSpiralSlide(glm::vec3 start, float radius, float height, int turns, int segmentsPerTurn);
    // pos kept a cell inside the pool's partition horizontally.
    static glm::vec3 ClampSlideEndToPool(glm::vec3 pos, const BSPNode& pool, const PoolMapData& data);
    // The anchor of the room's centre cell at height 0.
    static glm::vec3 GetRoomCenterWorld(const BSPNode& node, const PoolMapData& data);
    // A 2 x 2 island two levels up at the centre of every large pool.
    static void CreateIslandsFromPools(PoolMapData& data);
    // A raised block with a double stair in every large pool.
    static void CreateIslandAreas(PoolMapData& data);
    static void CreateIslandArea(const BSPNode& pool, PoolMapData& data);
};
