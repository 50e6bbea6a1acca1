#pragma once

#include "Scripts/MapModel/PoolMapData.h"

// The main map's last fittings to the finished hall: ceiling steps closed,
// large-pool slides fitted, and a way out of the water every ride ends in.
class HallFitting {
public:
    // Panels where neighbouring ceilings differ and nothing closes the step.
    static void CloseCeilingSteps(PoolMapData& data);
    // Large-pool slides, islands and stairs remade to fit the hall.
    static void FitLargePoolSlides(PoolMapData& data);
    // A stair out of the water wherever a ride ends in water with none.
    static void AddPoolExits(PoolMapData& data);
};
