#pragma once

#include "Scripts/MapModel/Direction.h"
#include "Scripts/MapModel/PoolMapData.h"

// Divider panels hung where neighbouring cells lie on different levels, one
// panel per level of difference, so that the ceilings' step is closed.
class CeilingDividers {
public:
    // Every East and North neighbour pair, x outer and z inner; the list is
    // cleared first.
    static void CreateCeilingDividers(PoolMapData& data);
    // The panels between (x, z) and its neighbour (nx, nz) on side dir.
    static void CheckCeilingDivider(PoolMapData& data, int x, int z, int nx, int nz, Direction dir);
};
