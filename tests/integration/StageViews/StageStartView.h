#pragma once

#include <memory>

#include "Scenes/World/PoolHallStage.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

// A shipped stage built as the game builds it, seen by a camera from its
// start cell toward its first slide. None when the stage cannot be loaded.
inline std::unique_ptr<PoolHallStage> BuildStageStartView(int stageNo) {
    auto map = PoolMapStageLoader::Load(stageNo);
    if (!map) return nullptr;
    engine::Random::InitState(7);
    auto stage = std::make_unique<PoolHallStage>(static_cast<float>(map->cellSize));
    stage->Build(map);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    const PoolHallStage::View view = PoolHallStage::StartView(*map);
    eye->transform()->SetPositionAndRotation(view.position, view.rotation);
    eye->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0, 1});
    return stage;
}
