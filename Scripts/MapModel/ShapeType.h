#pragma once

// Stair shape of a cell, stored in shapeMap. A stair is named after the
// direction in which it rises; the 2X stairs rise two levels. 9 and 10 are
// unused codes.
enum class ShapeType : int {
    Flat = 0,
    StairNorth = 1,
    StairSouth = 2,
    StairEast = 3,
    StairWest = 4,
    RampNorth = 5,
    RampSouth = 6,
    RampEast = 7,
    RampWest = 8,
    StairNorth2X = 11,
    StairSouth2X = 12,
    StairEast2X = 13,
    StairWest2X = 14
};
