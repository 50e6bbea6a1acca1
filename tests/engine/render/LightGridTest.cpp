/*
 * Checks which point lights a LightGrid lists for a spot in the world. Each test builds a grid
 * from a few lights and asks for the list at chosen positions. Lights are known by number, counted
 * from 1 in the order they were given to Build.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/internal/LightGrid.h"

namespace {

using engine::LightGrid;
using engine::PointLightData;

// Brightness goes into all three colour channels, giving a white light.
PointLightData Light(glm::vec3 at, float range, float brightness = 1.0f) { return {at, range, glm::vec3(brightness)}; }

bool Has(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(LightGrid, EachSpotListsTheLightsWhoseRangeReachesItsCell) {
    LightGrid grid;
    // Ceiling lights twelve units apart, as on a stage with three-unit cells.
    grid.Build({Light({0, 9, 0}, 10), Light({12, 9, 0}, 10), Light({24, 9, 0}, 10)});
    const auto nearFirst = grid.LightsAt({1, 0, 1});
    EXPECT_TRUE(Has(nearFirst, 1));
    EXPECT_FALSE(Has(nearFirst, 3)) << "23 units away with a range of 10";
    // The spot itself is 10.8 units from both lights, beyond their range of 10. Lists belong to
    // whole cells, so a light that reaches another part of the cell is listed too.
    const auto between = grid.LightsAt({6, 0, 0});
    EXPECT_TRUE(Has(between, 1));
    EXPECT_TRUE(Has(between, 2));
    EXPECT_EQ(grid.leftOut(), 0);
    // Spots outside the grid give an empty list.
    EXPECT_TRUE(grid.LightsAt({100, 0, 100}).empty());
    EXPECT_TRUE(grid.LightsAt({0, 0, -30}).empty());
}

TEST(LightGrid, ACrowdedCellKeepsItsStrongestLights) {
    std::vector<PointLightData> lights;
    // Place and range are equal, so brightness alone ranks the lights: 0.10 for number 1 up to
    // 0.20 for number 11, then 5.0 for number 12.
    for (int i = 0; i < 12; ++i) lights.push_back(Light({0.5f, 3, 0.5f}, 5, i == 11 ? 5.0f : 0.1f + 0.01f * i));
    LightGrid grid;
    grid.Build(lights);
    const auto numbers = grid.LightsAt({0.5f, 0, 0.5f});
    ASSERT_EQ(numbers.size(), static_cast<size_t>(LightGrid::kLightsPerCell));
    EXPECT_TRUE(Has(numbers, 12)) << "the brightest light";
    // Dropping four of the twelve presumes that a cell holds at most eight.
    for (int weakest = 1; weakest <= 4; ++weakest) EXPECT_FALSE(Has(numbers, weakest)) << weakest;
    EXPECT_GT(grid.leftOut(), 0);
}

// Ceiling lights high above the floor reach the tops of the walls further
// out than the floor: the floor's cells do not list those only the walls see.
TEST(LightGrid, ALightIsListedOnlyAtHeightsItsRangeReaches) {
    LightGrid grid;
    grid.Build({Light({0, 10.5f, 0}, 20), Light({16, 10.5f, 0}, 20), Light({200, 0, 0}, 1)});
    // Both spots are 18 units aside from the first light. The upper one is level with it and
    // within 20; the lower one is also 10.4 down, which takes it just out of range.
    const glm::vec3 floorAside(0, 0.1f, 18), wallTopAside(0, 10.5f, 18);
    EXPECT_FALSE(Has(grid.LightsAt(floorAside), 1)) << "20.9 units away";
    EXPECT_TRUE(Has(grid.LightsAt(wallTopAside), 1));
    EXPECT_TRUE(Has(grid.LightsAt({8, 0.1f, 0}), 1));
    EXPECT_TRUE(Has(grid.LightsAt({8, 0.1f, 0}), 2));
    EXPECT_TRUE(grid.LightsAt({0, 40, 0}).empty()) << "above every light's reach";
}

TEST(LightGrid, AHugeAreaWidensTheCellsInsteadOfGrowingPastItsLimit) {
    LightGrid grid;
    // With their ranges the lights span 2010 x 410 x 3010 units.
    grid.Build({Light({0, 0, 0}, 5), Light({2000, 400, 3000}, 5)});
    EXPECT_LE(grid.size().x, LightGrid::kMaxCellsPerSide);
    EXPECT_LE(grid.size().y, LightGrid::kMaxSlices);
    EXPECT_LE(grid.size().z, LightGrid::kMaxCellsPerSide);
    EXPECT_GT(grid.cellSize().x, LightGrid::kPreferredCellSize);
    EXPECT_GT(grid.cellSize().y, LightGrid::kPreferredCellSize);
    EXPECT_TRUE(Has(grid.LightsAt({2000, 400, 3000}), 2));
    EXPECT_TRUE(Has(grid.LightsAt({0, 0, 0}), 1));
    // Storage is one flat array with a fixed number of slots per cell, used or not.
    EXPECT_EQ(grid.cells().size(),
              static_cast<size_t>(grid.size().x * grid.size().y * grid.size().z * LightGrid::kLightsPerCell));
}

TEST(LightGrid, NoLightsGiveAnEmptyGrid) {
    LightGrid grid;
    grid.Build({});
    // Even without lights there is one cell, not a size of zero.
    EXPECT_EQ(grid.size(), glm::ivec3(1, 1, 1));
    EXPECT_TRUE(grid.LightsAt({0, 0, 0}).empty());
}

}  // namespace
