#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/IslandData.h"
#include "Scripts/MapModel/SlideData.h"
#include "Scripts/MapModel/StairSpiralData.h"
#include "engine/math/RectInt.h"

// The shapes of a large pool: its water rectangle inside the partition, the
// two loop slides that start above it, the island at each slide's start and
// the spiral stair up to each island. Pure geometry, no draws.
class LargePoolPieces {
public:
    // The helix every large-pool slide winds down.
    static constexpr float kRadius = 8.0f;
    static constexpr float kDrop = 11.0f;
    static constexpr float kTurns = 2.75f;
    static constexpr int kSegments = 120;
    static constexpr float kEntry = 8.0f;
    static constexpr float kExit = 8.0f;
    static constexpr float kTubeRadius = 1.5f;
    static constexpr int kTubeSides = 30;

    // Where the two slides of a pool start, the way they head and the side
    // each helix winds to (-1 or +1).
    struct SlideFrame {
        glm::vec3 axis{0.0f};
        glm::vec3 start[2];
        float side[2] = {-1.0f, 1.0f};
    };

    // The middle three quarters of the partition's long side, the short side
    // less a cell at each end.
    static engine::RectInt Area(const BSPNode& node);
    // Both starts lie one unit above the floor two levels above `level`.
    static SlideFrame Frame(const engine::RectInt& area, int cellSize, int level);
    // Entry straight, helix, exit straight along the helix's last chord.
    static std::vector<glm::vec3> LoopRamp(glm::vec3 start, glm::vec3 forward, float radius, float totalDrop,
                                           float turns, int segments, float entryLength, float exitLength,
                                           float side);
    // The 2 x 2 island at the slide's start, the start cell rounded to the
    // nearest anchor, on the edge facing the slide's overall travel.
    static IslandData IslandFor(const SlideData& slide, int cellSize);
    // The same island around the given start cell.
    static IslandData IslandAround(const SlideData& slide, int cellSize, glm::ivec2 startCell);
    // The spiral stair from level 0 to the island, at its back edge.
    static StairSpiralData StairFor(const IslandData& island);
};
