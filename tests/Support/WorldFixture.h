#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/World/PoolHallTemplates.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Support/LogCapture.h"
#include "Support/MapFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"

// A width x height map of Floor cells on the given level, cell size 4.
inline std::shared_ptr<PoolMapData> FloorMap(int width, int height, int level = 0, int cellSize = 4) {
    auto map = MakeMap(width, height, cellSize);
    map->tileMap.assign(map->tileMap.size(), 1);
    map->levelMap.assign(map->levelMap.size(), level);
    return map;
}

// A scene with physics and a builder carrying the pool hall templates.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        engine::GameObject* owner = engine::GameObject::Create("Builder");
        builder = owner->AddComponent<PoolMapBuilder>();
        root = engine::GameObject::Create("BuildRoot");
        builder->buildRoot = root->transform();
        PoolHallTemplates::Assign(*builder, 4.0f);
    }

    // How many copies of each template the build placed, by template name.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> out;
        const std::string suffix = "(Clone)";
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            std::string name = root->transform()->GetChild(i)->gameObject()->name();
            if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
            ++out[name];
        }
        return out;
    }

    engine::Engine eng;
    PoolMapBuilder* builder = nullptr;
    engine::GameObject* root = nullptr;
    LogCapture capturedLog;
};
