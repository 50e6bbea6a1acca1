/*
 * Holds one stage's map as plain data, together with a table pairing each document member name
 * with a pointer to its field. The document writer and the limit checks walk the map through that
 * table, so names and order are set here and not in their code. The grids have a table of their
 * own, which is spliced into the larger one and also serves code that treats the grids alike.
 * Nothing here checks values; a map is tested when a document is read or before it is written.
 */
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/BallData.h"
#include "Scripts/MapModel/CeilingDividerData.h"
#include "Scripts/MapModel/FieldTable.h"
#include "Scripts/MapModel/FloatRingData.h"
#include "Scripts/MapModel/IslandData.h"
#include "Scripts/MapModel/LadderData.h"
#include "Scripts/MapModel/MuseumObjectData.h"
#include "Scripts/MapModel/SculptureData.h"
#include "Scripts/MapModel/SlideData.h"
#include "Scripts/MapModel/StairSpiralData.h"
#include "Scripts/MapModel/WaterAreaData.h"

// The map of one stage and the whole content of its document. Grids are flat,
// width x height entries, cell (x, z) at index x + z * width; an empty grid
// has not been created yet. Maps are shared through std::shared_ptr, never
// copied between holders.
struct PoolMapData {
    int stageNo = 0;
    std::string mapName;
    // A default map has no cells, so PoolMapLimits refuses it: even startCell (0, 0) lies outside
    // a 0 x 0 grid. Set the sides and fill the grids before asking whether a map can be written.
    int width = 0;
    int height = 0;
    int cellSize = 3;
    int seed = 0;

    // To be read or written as a document, each grid needs exactly width * height entries.
    // Changing a side means resizing them all.
    std::vector<int> tileMap;
    std::vector<int> levelMap;
    std::vector<int> shapeMap;
    std::vector<int> edgeMap;
    std::vector<int> roomTypeMap;
    std::vector<int> holeMap;
    std::vector<int> slideMap;

    glm::ivec2 startCell{0, 0};
    glm::ivec2 goalCell{0, 0};

    std::vector<WaterAreaData> waterAreas;
    std::vector<SlideData> slides;
    std::vector<IslandData> islands;
    std::vector<StairSpiralData> stairspirals;
    std::vector<LadderData> ladders;
    std::vector<FloatRingData> floatRings;
    std::vector<BallData> balls;
    std::vector<MuseumObjectData> museumObjects;
    // The nodes are held by shared pointer, and the limit checks accept a null entry as well as a
    // null child.
    std::vector<std::shared_ptr<BSPNode>> bspNodeList;
    std::vector<CeilingDividerData> ceilingDividers;
    std::vector<SculptureData> sculptures;
    // Saved and checked like the other lists: a cell outside the grid here makes the whole
    // document invalid.
    std::vector<glm::ivec2> debugReachableCells;
    std::vector<glm::ivec2> debugPathCells;
};

// The per-cell grids, in declaration order.
inline constexpr std::array kPoolMapGrids = {
    Field{"tileMap", &PoolMapData::tileMap},         Field{"levelMap", &PoolMapData::levelMap},
    Field{"shapeMap", &PoolMapData::shapeMap},       Field{"edgeMap", &PoolMapData::edgeMap},
    Field{"roomTypeMap", &PoolMapData::roomTypeMap}, Field{"holeMap", &PoolMapData::holeMap},
    Field{"slideMap", &PoolMapData::slideMap},
};

// Gives every grid cells entries of value.
inline void FillGrids(PoolMapData& map, std::size_t cells, int value) {
    // Replaces size and content, so earlier entries are lost. It leaves width and height alone;
    // the caller keeps cells equal to their product.
    for (const auto& grid : kPoolMapGrids) (map.*grid.member).assign(cells, value);
}

template <>
struct FieldsOf<PoolMapData> {
    // The order here is the order of members in the document text. std::apply unpacks the grid
    // array into a tuple so that the grids land between seed and startCell without being listed
    // twice. A new grid goes into kPoolMapGrids, another new field goes here; a field in neither
    // is not written.
    static constexpr auto fields = std::tuple_cat(
        std::tuple{
            Field{"stageNo", &PoolMapData::stageNo},
            Field{"mapName", &PoolMapData::mapName},
            Field{"width", &PoolMapData::width},
            Field{"height", &PoolMapData::height},
            Field{"cellSize", &PoolMapData::cellSize},
            Field{"seed", &PoolMapData::seed},
        },
        std::apply([](const auto&... grid) { return std::tuple{grid...}; }, kPoolMapGrids),
        std::tuple{
            Field{"startCell", &PoolMapData::startCell},
            Field{"goalCell", &PoolMapData::goalCell},
            Field{"waterAreas", &PoolMapData::waterAreas},
            Field{"slides", &PoolMapData::slides},
            Field{"islands", &PoolMapData::islands},
            Field{"stairspirals", &PoolMapData::stairspirals},
            Field{"ladders", &PoolMapData::ladders},
            Field{"floatRings", &PoolMapData::floatRings},
            Field{"balls", &PoolMapData::balls},
            Field{"museumObjects", &PoolMapData::museumObjects},
            Field{"bspNodeList", &PoolMapData::bspNodeList},
            Field{"ceilingDividers", &PoolMapData::ceilingDividers},
            Field{"sculptures", &PoolMapData::sculptures},
            Field{"debugReachableCells", &PoolMapData::debugReachableCells},
            Field{"debugPathCells", &PoolMapData::debugPathCells},
        });
};
