#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Scripts/Generation/CeilingDividers.h"
#include "Scripts/Generation/FloorLevels.h"
#include "Scripts/Generation/GridFinishing.h"
#include "Scripts/Generation/HallFitting.h"
#include "Scripts/Generation/LargePoolSlides.h"
#include "Scripts/Generation/MapCells.h"
#include "Scripts/Generation/PartitionLayout.h"
#include "Scripts/Generation/PartitionTreeLog.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Generation/PropPlacement.h"
#include "Scripts/Generation/PropTemplateCounts.h"
#include "Scripts/Generation/RoomTypes.h"
#include "Scripts/Generation/SeededRandom.h"
#include "Scripts/Generation/StartGoalSearch.h"
#include "Scripts/Generation/TestMapPieces.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "Support/PoolMapGeneratorTestAccess.h"

// An engine with one generator on a scene object; the log is muted and empty.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create("Gen");
        gen = go->AddComponent<PoolMapGenerator>();
        access = std::make_unique<PoolMapGeneratorTestAccess>(*gen);
    }

    // A map of w x h cells with every tile set to fill, all levels 0.
    std::shared_ptr<PoolMapData> Blank(int w, int h, TileType fill = TileType::Empty, int cs = 4) {
        auto m = access->CreateEmptyMap("Test", w, h, cs);
        std::fill(m->tileMap.begin(), m->tileMap.end(), static_cast<int>(fill));
        return m;
    }

    // Gives every prop list of the generator its template count.
    void GiveTemplates() {
        gen->floatRingPrefabs.resize(PropTemplateCounts::floatRings);
        gen->ballPrefabs.resize(PropTemplateCounts::balls);
        gen->museumStandPrefabs.resize(PropTemplateCounts::museumStands);
        gen->museumItemPrefabs.resize(PropTemplateCounts::museumItems);
        gen->museumPaintingPrefabs.resize(PropTemplateCounts::museumPaintings);
        gen->sculpturePrefabs.resize(PropTemplateCounts::sculptures);
    }

    // The prop passes with the generator's prop settings as they are now and its draws.
    PropPlacement Props() { return PropPlacement(gen->PropSettings(), access->Draws()); }

    // How many seeded draws were made since the generator was reseeded with
    // `seed` (consumes one more draw to find out); -1 if more than `limit`.
    int DrawsTakenSince(int seed, int limit = 50000) {
        const double next = access->NextUnitDraw();
        SeededRandom reference(seed);
        for (int k = 0; k < limit; ++k) {
            if (reference.NextDouble() == next) return k;
        }
        return -1;
    }

    engine::Engine eng;
    engine::GameObject* go = nullptr;
    PoolMapGenerator* gen = nullptr;
    std::unique_ptr<PoolMapGeneratorTestAccess> access;
    LogCapture capturedLog;
};

inline int& At(std::vector<int>& grid, const PoolMapData& m, int x, int z) {
    return grid[x + z * m.width];
}

inline int Get(const std::vector<int>& grid, const PoolMapData& m, int x, int z) {
    return grid[x + z * m.width];
}

// Sets tile and level over the inclusive rectangle x0..x1 x z0..z1.
inline void Paint(PoolMapData& m, int x0, int z0, int x1, int z1, TileType tile, int level = 0) {
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            At(m.tileMap, m, x, z) = static_cast<int>(tile);
            At(m.levelMap, m, x, z) = level;
        }
    }
}

inline std::shared_ptr<BSPNode> Leaf(int x, int y, int w, int h) {
    auto node = std::make_shared<BSPNode>();
    node->rect = engine::RectInt{x, y, w, h};
    return node;
}

inline std::shared_ptr<BSPNode> Inner(std::shared_ptr<BSPNode> left, std::shared_ptr<BSPNode> right) {
    auto node = std::make_shared<BSPNode>();
    node->rect = left->rect;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}
