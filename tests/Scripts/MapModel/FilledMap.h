/*
 * Builds a PoolMapData with no empty grid or list, for tests that need every part of a map
 * present. All values follow from the size and the loop counters, with nothing random, so two
 * calls with the same size give equal contents. Each call returns its own map.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/MapModel/PoolMapData.h"

// A map of the given size with every grid holding varied values and every
// list holding a few records whose fields all differ from their defaults.
inline std::shared_ptr<PoolMapData> MakeFilledMap(int width, int height) {
    // Nothing below is checked against the size. For every fixed cell and leaf to lie inside the
    // grid, the width has to be at least 18 and the height at least 9.
    auto map = std::make_shared<PoolMapData>();
    map->stageNo = 7;
    // The literal is split before the last letter because a hex escape takes in every hex digit
    // that follows, and "e" is one.
    map->mapName =
        "Main \xE2\x80\x94 stra\xC3\x9F"
        "e";  // UTF-8 passes through unchanged
    map->width = width;
    map->height = height;
    map->cellSize = 4;
    map->seed = -123456789;
    const int shapes[] = {0, 1, 2, 3, 4, 11, 12, 13, 14};
    const int entries = width * height;
    // The formulas repeat at different rates, so grids mixed up with each other would show. Levels
    // run from -1 to 2: index 1 gives 7 % 4 - 1 = 2.
    for (int i = 0; i < entries; ++i) {
        map->tileMap.push_back(i % 8);
        map->levelMap.push_back((i * 7) % 4 - 1);
        map->shapeMap.push_back(shapes[i % 9]);
        map->edgeMap.push_back(i % 16);
        map->roomTypeMap.push_back((i / 3) % 7);
        map->holeMap.push_back((i * 5) % 16);
        map->slideMap.push_back(i % 3 == 0 ? 1 : 0);
    }
    map->startCell = {1, 2};
    map->goalCell = {width - 2, height - 3};

    map->waterAreas.push_back({{2, 3}, {5, 6}, 1, 3.0f});
    map->waterAreas.push_back({{0, 0}, {width - 1, height - 1}, -1, 0.35f});

    for (int s = 0; s < 2; ++s) {
        SlideData slide;
        slide.slideName = "Loop_" + std::to_string(40 + s);
        slide.startCell = {3 + s, 4};
        slide.endCell = {width - 1, 5 + s};
        slide.startLevel = 3;
        slide.endLevel = 1 - s;
        slide.materialIndex = s;
        // 24 points at 15 degrees each make one full turn, falling 0.37 a step from 9.0 to 0.49.
        for (int p = 0; p < 24; ++p) {
            const float a = 0.2617994f * static_cast<float>(p);
            slide.points.push_back(
                {10.0f + 4.5f * std::cos(a), 9.0f - 0.37f * static_cast<float>(p), 12.1f + 4.5f * std::sin(a)});
        }
        slide.knots = slide.points;
        // One knot more than there are points, so the two lists differ. Its values test number
        // handling: a tiny one, a negative zero, which compares equal to plain zero, and one close
        // to the largest float.
        slide.knots.push_back({1e-7f, -0.0f, 3.4e38f});
        slide.radius = 1.5f;
        slide.sides = 30;
        slide.type = s == 0 ? SlideType::Spiral : SlideType::Drop;
        slide.leftRail = s == 0;
        slide.rightRail = false;
        map->slides.push_back(slide);
    }

    map->islands.push_back({{4, 5}, 2, 2, 2, 1, true, Direction::East});
    map->islands.push_back({{6, 1}, 3, 2, 4, 0, false, Direction::West});
    map->stairspirals.push_back({{3, 5}, 0, 2, 1, Direction::South});
    map->stairspirals.push_back({{7, 1}, 1, 3, 2, Direction::West});
    map->ladders.push_back({{2, 2}, 0, 2, 1, {0, -1}});
    map->floatRings.push_back({{3, 3}, 1, 2});
    map->floatRings.push_back({{4, 4}, 0, 5});
    map->balls.push_back({{5, 3}, 3});
    // The stand and the item share cell (8, 8), so a cell alone does not identify an object.
    map->museumObjects.push_back({{8, 8}, 1, 2, MuseumObjectType::Stand, {1, 0}});
    map->museumObjects.push_back({{8, 8}, 1, 4, MuseumObjectType::Item, {0, 0}});
    map->museumObjects.push_back({{9, 8}, 2, 1, MuseumObjectType::Painting, {-1, 0}});

    const RoomType roomTypes[] = {RoomType::LargePool, RoomType::Museum, RoomType::Spiral};
    // Leaves stand side by side, six cells wide. The second covers x from 6 to 12 and its room
    // from 7 to 12, reaching the leaf's far side.
    for (int n = 0; n < 3; ++n) {
        auto leaf = std::make_shared<BSPNode>();
        leaf->nodeNo = n + 1;
        leaf->level = n;
        leaf->rect = {n * 6, 0, 6, height};
        leaf->room = {n * 6 + 1, 1, 5, height - 2};
        leaf->roomType = roomTypes[n];
        map->bspNodeList.push_back(leaf);
    }

    map->ceilingDividers.push_back({{4.5f, 11.25f, 7.5f}, {0.2f, 3.0f, 3.0f}, Direction::East, 1});
    map->ceilingDividers.push_back({{-1.5f, 8.0f, 0.1f}, {3.0f, 2.5f, 0.2f}, Direction::South, 0});
    map->sculptures.push_back({2,
                               {9.1f, -3.0f, 6.7f},
                               glm::angleAxis(0.7f, glm::vec3(0.0f, 1.0f, 0.0f)),
                               {1.3f, 1.3f, 1.3f},
                               {2, 3, 6, 5},
                               1});

    // Turns every seventh row-major index back into a cell: with width 20, index 21 becomes (1,
    // 1).
    for (int i = 0; i < entries; i += 7) map->debugReachableCells.push_back({i % width, i / width});
    // The list jumps from (2, 3) straight to the goal, so it serves as data and not as a connected
    // path.
    map->debugPathCells = {map->startCell, {1, 3}, {2, 3}, map->goalCell};
    return map;
}
