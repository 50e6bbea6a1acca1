/*
 * Creates the objects the playing scenes have in common, each function adding its own to the scene
 * being built. The functions don't depend on one another; Generator does the most, joining a map
 * generator, its builder, the hall templates and a goal that must all use one cell size.
 */
#include "Scenes/Common/SceneEssentials.h"

#include "Scenes/Player/SoundManagerTemplate.h"
#include "Scenes/World/PoolHallTemplates.h"
#include "Scripts/Diagnostics/DebugLineToggle.h"
#include "Scripts/Game/AdController.h"
#include "Scripts/Game/Goal.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kStageCellSize = 4;  // the shipped stages' cell size

}  // namespace

void SceneEssentials::PlaceSingletons() {
    SoundManagerTemplate::Place();
    // The advertising account's settings (key and ad units) are filled in
    // here by whoever runs the account; empty, the desktop stand-in runs.
    engine::GameObject::Create("AdController")->AddComponent<AdController>();
}

engine::GameObject* SceneEssentials::MainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetClipPlanes(0.1f, 400.0f);
    camera->SetBackgroundColor({0.05f, 0.07f, 0.12f, 1.0f});
    go->AddComponent<engine::CameraBrain>();
    go->AddComponent<engine::AudioListener>();
    return go;
}

void SceneEssentials::Lighting() {
    engine::GameObject* sun = engine::GameObject::Create("Hall Light");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor({1.0f, 0.96f, 0.9f});
    light->SetIntensity(0.9f);
    sun->transform()->SetEulerAngles({55.0f, 30.0f, 0.0f});
    // Without a current render system the ambient colours are skipped, and the light is still
    // created.
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
        render->settings().ambientSkyColor = {0.55f, 0.62f, 0.7f};
        render->settings().ambientGroundColor = {0.3f, 0.3f, 0.32f};
    }
}

PoolMapGenerator* SceneEssentials::Generator() {
    engine::GameObject* go = engine::GameObject::Create("PoolMapGenerator");
    auto* generator = go->AddComponent<PoolMapGenerator>();
    // The generator counts in whole units and the templates take a float, both from
    // kStageCellSize; if they differed, the pieces would not fit the grid.
    generator->cellSize = kStageCellSize;
    auto* builder = go->AddComponent<PoolMapBuilder>();
    generator->builder = builder;
    // Kept as an object of its own, apart from the generator's.
    builder->buildRoot = engine::GameObject::Create("BuildRoot")->transform();
    const float cellSize = static_cast<float>(kStageCellSize);
    PoolHallTemplates::Assign(*builder, cellSize);
    engine::GameObject* goal = PoolHallTemplates::CreateGoalTemplate(cellSize);
    // The template comes without its behaviour, so Goal is added here, before the builder gets it
    // as a prefab.
    goal->AddComponent<Goal>();
    builder->goalPrefab = goal;
    return generator;
}

DebugLineToggle* SceneEssentials::DebugLine(engine::GameObject* player) {
    auto* toggle = engine::GameObject::Create("PlayerDebugDisplay")->AddComponent<DebugLineToggle>();
    // Holds a plain pointer to the player given.
    toggle->player = player;
    return toggle;
}
