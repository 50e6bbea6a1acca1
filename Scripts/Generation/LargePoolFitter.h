#pragma once

#include <string>
#include <vector>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Generation/LargePoolPieces.h"
#include "Scripts/MapModel/PoolMapData.h"

// Makes the slides, islands and spiral stairs of every large pool fit the
// finished hall. The slides are made before the grids are finished, at the
// pool leaf's level, and the hall can then differ: the pool's cells may end
// on another level, the two helices may cross, or a helix may run into the
// walls of a pool too small for it. This remakes each pool's slides at the
// level its pool floor ended with and keeps the first form whose slides,
// islands and stairs keep every slide rule: the slides as first made, wound
// the other way, then narrower helices, then a single slide, then none.
// Every form other than the first is logged as a warning naming the pool.
class LargePoolFitter {
public:
    // Replaces the map's slides, islands and spiral stairs, keeping each
    // slide's name; the grids must be finished.
    static void Fit(PoolMapData& map);

    struct Form {
        float radius = LargePoolPieces::kRadius;
        bool flipped = false;
    };
    // The forms tried, in order.
    static const std::vector<Form>& Forms();

    struct Piece {
        SlideData slide;
        IslandData island;
        StairSpiralData stair;
    };
    // Slide k of a pool in the given form, with its island and stair; the
    // name and everything else of the slide come from named.
    static Piece Make(const HallGeometry& hall, const LargePoolPieces::SlideFrame& frame, int k, Form form,
                      const SlideData& named);
    // The island at the slide's start, on the cell that holds the start.
    static IslandData IslandOver(const HallGeometry& hall, const SlideData& slide);
    // The spiral stair up to the island, its foot on or below the floor it rises from.
    static StairSpiralData StairUp(const HallGeometry& hall, const IslandData& island);
    // The level the pool's floor ended with: the highest of its area's floors.
    static int PoolLevel(const HallGeometry& hall, const engine::RectInt& area, int fallback);
};
