#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Generation/RuleBreak.h"
#include "Scripts/MapModel/IslandData.h"
#include "Scripts/MapModel/SlideData.h"
#include "Scripts/MapModel/StairSpiralData.h"

// What a slide, the island at its start and the spiral stair up to that
// island need from the built hall for a player to climb, ride and walk on:
// the tube clear of walls, floors and ceilings and inside the grid, the
// start trigger over a floor the player stands on, the ride's end over
// floor with room to walk away, island and stair on open cells, and every
// two slides a tube's width apart. Each check gives its first break.
class SlideRules {
public:
    // The player's capsule with the skin it keeps from what it touches, and
    // a little room to spare.
    static constexpr float kPlayerRadius = 0.4f;
    static constexpr float kPlayerHeight = 2.2f;
    // Free floor the player finds ahead of a ride's end.
    static constexpr float kWalkAway = 2.5f;
    // Half the size of the start trigger box, which is centred on the first point.
    static constexpr float kTriggerHalfSize = 1.5f;
    static constexpr float kIslandThickness = 0.5f;

    // A slide with what belongs to it; island and stair may be missing.
    struct Set {
        const SlideData* slide = nullptr;
        const IslandData* island = nullptr;
        const StairSpiralData* stair = nullptr;
        std::string name;
    };

    // The first break of the set on its own, or none.
    static std::optional<RuleBreak> Fits(const HallGeometry& hall, const Set& set);
    // The first break between two sets: tubes too close, or one's tube
    // through the other's island or stair.
    static std::optional<RuleBreak> Clear(const Set& a, const Set& b, float cellSize);

    static std::optional<RuleBreak> TubeBreak(const HallGeometry& hall, const Set& set);
    static std::optional<RuleBreak> StartBreak(const HallGeometry& hall, const Set& set);
    static std::optional<RuleBreak> EndBreak(const HallGeometry& hall, const Set& set);
    static std::optional<RuleBreak> IslandBreak(const HallGeometry& hall, const Set& set);
    static std::optional<RuleBreak> StairBreak(const HallGeometry& hall, const Set& set);
    // The tube through the set's own stair, which a helix can come back over.
    static std::optional<RuleBreak> OwnStairBreak(const Set& set, float cellSize);

    // Where a player standing at the ride's end walks to: kWalkAway beyond
    // the last point, along the last segment.
    static glm::vec3 WalkAwayPoint(const SlideData& slide);
    // The cell the spiral stair's post and ramp stand in, beside its landing.
    static glm::ivec2 PostCell(const StairSpiralData& stair);
    // A floor a player walks on: floor, pool floor or a stair, no wall or pillar.
    static bool Walkable(const HallGeometry& hall, glm::ivec2 cell);

    // The shortest distance between two polylines.
    static float Distance(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b);
    // Whether two polylines come closer than limit anywhere.
    static bool Closer(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b, float limit);
    static float SegmentDistance(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2);
    // Whether the tube comes within its radius of a box spanning the cells
    // [lo, hi) horizontally and the heights bottom .. top.
    static bool TubeTouches(const SlideData& slide, glm::vec2 lo, glm::vec2 hi, float bottom, float top);
};
