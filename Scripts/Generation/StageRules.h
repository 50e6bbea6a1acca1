#pragma once

#include <vector>

#include "Scripts/Generation/RuleBreak.h"
#include "Scripts/Generation/SlideRules.h"
#include "Scripts/MapModel/PoolMapData.h"

// The rules a stage keeps for its player, checked on the map as the builder
// will build it: every slide, island and spiral stair by SlideRules, every
// two slides a tube's width apart, a way out of the water every ride ends
// in, a slide in every large pool, every prop standing on the floor of its
// cell and every ceiling step closed from below.
class StageRules {
public:
    // Every break, slides first, then pools, props and ceilings; empty for a
    // sound map.
    static std::vector<RuleBreak> Check(const PoolMapData& map);

    // The map's slides with the island and stair made for each, paired by
    // their place in the lists when the three lists are equally long.
    static std::vector<SlideRules::Set> SlideSets(const PoolMapData& map);

private:
    static void CheckSlides(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks);
    static void CheckPools(const PoolMapData& map, std::vector<RuleBreak>& breaks);
    static void CheckProps(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks);
    static void CheckCeilings(const PoolMapData& map, const HallGeometry& hall, std::vector<RuleBreak>& breaks);
};
