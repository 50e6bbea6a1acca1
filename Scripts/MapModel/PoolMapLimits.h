#pragma once

#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// What a map may hold for the builder and the game to take it: the readers
// refuse a document beyond these limits, the writers a map they could not
// read back, so that nothing the game is fed can overflow a number or ask
// for more objects and memory than a phone has.
class PoolMapLimits {
public:
    // The generator's largest grid; a hall of 256 x 256 cells already takes
    // seconds and most of a gigabyte to build.
    static constexpr int kMaxGridSide = 256;
    // World units per cell: far beyond the 3 or 4 of every hall, and small
    // enough that cells and levels times the cell size stay well inside an int.
    static constexpr int kMaxCellSize = 64;
    // Floor levels of cells, water, islands, stairs and props: a hall has a
    // handful; the bound keeps level differences and heights from overflowing.
    static constexpr int kMinLevel = -64;
    static constexpr int kMaxLevel = 64;
    // Records per grid cell in every list (a cell has two edges of its own
    // for dividers, a stand carries its item), and objects per grid cell that
    // the records build together: a water area its volume and a pool floor
    // per cell it covers, an island a floor per cell, the other built records
    // one each. At the largest grid that doubles a hall's objects at most.
    static constexpr int kMaxRecordsPerCell = 2;
    // Depth of a partition node below the listed one (generated maps list
    // leaves only); the readers recurse no deeper.
    static constexpr int kMaxPartitionDepth = 64;
    // World coordinates of what is built at a position (slide points,
    // dividers, sculptures, water heights): the largest hall is 16384 units
    // wide, and far out floats lose the precision the physics needs.
    static constexpr float kMaxCoordinate = 100000.0f;
    // Slides: the generator's have 137 points, 30 sides and a 1.5 radius and
    // run about 150 units; every unit of tube is a ring of vertices and
    // collider triangles, so the tubes' total size is bounded as well.
    static constexpr int kMaxSlides = 1024;
    static constexpr int kMinSlideSides = 3;
    static constexpr int kMaxSlideSides = 64;
    static constexpr float kMaxSlideRadius = 16.0f;
    static constexpr int kMaxSlidePoints = 4096;
    static constexpr int kMaxTotalSlidePoints = 65536;
    static constexpr float kMaxSlideLength = 20000.0f;
    static constexpr float kMaxTotalSlideLength = 65536.0f;
    // What is built is the tubes' rings times their sides: as much tube in
    // all as that total length makes at the generator's 30 sides. (At 64
    // sides the full length took twice the time and 850 MB to build.)
    static constexpr double kMaxTotalSlideTube = kMaxTotalSlideLength * 30.0;

    // Empty when map is within every limit and well formed for the builder
    // (grids of width x height entries, cells inside the grid); otherwise the
    // first fault, naming its member: "slides[1].sides is 0, must be within 3..64".
    static std::string FirstFault(const PoolMapData& map);
};
