/*
 * Sets a scene's overall light in one call. The ambient colours and fog switch go into the render
 * system's shared settings, while the directional light is a new object handed back to the caller.
 */
#include "Scenes/World/PoolHallLighting.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

engine::GameObject* PoolHallLighting::Apply() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
        engine::RenderSettings& settings = render->settings();
        settings.ambientSkyColor = {0.78f, 0.82f, 0.86f};
        settings.ambientGroundColor = {0.52f, 0.55f, 0.58f};
        settings.fog = false;
    }
    // Made even when there is no render system. Each call adds another light, so a second call in
    // one scene doubles the overhead light.
    engine::GameObject* sun = engine::GameObject::Create("HallLight");
    sun->transform()->SetRotation(engine::Quaternion::Euler(62.0f, 35.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor({1.0f, 0.98f, 0.94f});
    light->SetIntensity(0.55f);
    return sun;
}
