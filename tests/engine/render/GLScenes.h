/*
 * Builds whole scenes for drawing tests by creating game objects straight into the running engine.
 * AddCamera, Add and AddLight each create one object, set its placement, attach its component and
 * return that component for further changes; BuildLitCube and BuildPoolHall are made of calls to
 * them. An engine and its render system must exist before a builder is called, and the caller
 * steps the frames afterwards. The unqualified engine names, such as Camera and GameObject, come
 * from the using declarations in RenderTestSupport.h.
 */
#pragma once

#include <memory>

#include "RenderTestSupport.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"

// Scenes the GL tests draw, each on a fresh engine.
namespace render_test {

using engine::Light;
using engine::LightType;
using engine::MeshPrimitives;

// The main camera at position, looking at target, over a dark blue background.
inline Camera* AddCamera(const glm::vec3& position, const glm::vec3& target) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    // The view direction is target minus position, so the two must differ; equal points leave no
    // direction to look along.
    go->transform()->SetRotation(engine::Quaternion::LookRotation(target - position));
    Camera* camera = go->AddComponent<Camera>();
    camera->SetBackgroundColor({0.08f, 0.10f, 0.14f, 1.0f});
    return camera;
}

// A static object, so that it batches with its like.
inline MeshRenderer* Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                         const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject* go = GameObject::Create("Object");
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetStatic(true);
    return renderer;
}

// A directional light shines along its rotation's +z: pitch down, then yaw.
inline Light* AddLight(LightType type, const glm::vec3& position, const glm::vec3& color, float intensity,
                       float range = 10.0f, const glm::vec3& euler = {55.0f, -30.0f, 0.0f}) {
    GameObject* go = GameObject::Create("Light");
    go->transform()->SetPosition(position);
    // With the default angles the light's +z ends up at about (-0.29, -0.82, 0.50): 55 degrees
    // down, then 30 degrees toward -x. Point lights get the same rotation, but they shine all
    // round.
    go->transform()->SetRotation(engine::Quaternion::Euler(euler));
    Light* light = go->AddComponent<Light>();
    light->SetType(type);
    light->SetColor(color);
    light->SetIntensity(intensity);
    light->SetRange(range);
    return light;
}

// A lit cube, turned, under a warm sun and a point light.
inline void BuildLitCube() {
    AddCamera({0.0f, 2.2f, -3.6f}, {0.0f, 0.0f, 0.0f});
    auto stone = Material::Create("Standard", "Stone");
    stone->SetColor({0.85f, 0.55f, 0.35f, 1.0f});
    stone->SetSmoothness(0.6f);
    MeshRenderer* cube = Add(MeshPrimitives::Cube(), stone, {0, 0, 0});
    // Add takes no rotation, so the cube is turned here, before a frame is drawn.
    cube->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 35.0f, 0.0f));
    AddLight(LightType::Directional, {0, 5, 0}, {1.0f, 0.95f, 0.9f}, 0.8f);
    AddLight(LightType::Point, {-2.5f, 0.2f, -1.5f}, {1.0f, 0.9f, 0.7f}, 1.2f, 5.0f);
}

// A corner of a pool hall: tiled floor, walls, pillars, a pool of water
// under ceiling lights, in fog.
inline void BuildPoolHall(RenderSystem& render) {
    // The pattern holds 2 x 2 tiles of 32 pixels, with two pixels of grout along the low x and low
    // y side of each. Grout wins over the tile colour: (33, 40) is grout since 33 % 32 is 1, while
    // (40, 10) lies in tile (1, 0), whose odd sum makes it the lighter one.
    auto tiles = engine::Texture2D::Create(64, 64, true, "Tiles");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool grout = x % 32 < 2 || y % 32 < 2;
            const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            tiles->SetPixel(x, y, grout ? engine::Color32(150, 150, 145, 255)
                                        : (dark ? engine::Color32(225, 228, 232, 255)
                                                : engine::Color32(245, 246, 248, 255)));
        }
    auto floor = Material::Create("Standard", "Floor");
    floor->SetMainTexture(tiles);
    floor->SetSmoothness(0.55f);
    // Shares the floor's texture; only the blue colour and the smoothness setting set the pool
    // apart.
    auto poolTile = Material::Create("Standard", "PoolTile");
    poolTile->SetMainTexture(tiles);
    poolTile->SetColor({0.45f, 0.75f, 0.95f, 1.0f});
    auto wall = Material::Create("Standard", "Wall");
    wall->SetColor({0.93f, 0.90f, 0.84f, 1.0f});
    auto pillar = Material::Create("Standard", "Pillar");
    pillar->SetColor({0.90f, 0.55f, 0.40f, 1.0f});
    pillar->SetSmoothness(0.5f);
    auto water = Material::Create("Transparent", "Water");
    water->SetColor({0.25f, 0.65f, 0.90f, 0.45f});
    water->SetSmoothness(0.9f);
    auto bulb = Material::Create("Unlit", "Bulb");
    bulb->SetColor({1.0f, 0.97f, 0.85f, 1.0f});

    // Meshes and materials are made once, outside the loops, so that like objects share the same
    // pair and can batch. Making them per cell would give each object its own.
    const auto tileMesh = MeshPrimitives::Cube({3.0f, 0.2f, 3.0f});
    const auto wallMesh = MeshPrimitives::Cube({3.0f, 9.0f, 3.0f});
    const auto pillarMesh = MeshPrimitives::Cube({1.0f, 9.0f, 1.0f});
    const auto bulbMesh = MeshPrimitives::Sphere(0.3f);
    auto ceiling = Material::Create("Standard", "Ceiling");
    ceiling->SetColor({0.80f, 0.82f, 0.85f, 1.0f});
    // The hall is 16 x 16 cells of three units. The loops add 256 ceiling tiles, 256 floor or pool
    // tiles, 60 edge walls, 14 pillars and 16 bulbs, each bulb with a light.
    const int side = 16;
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            const glm::vec3 at(x * 3.0f, 0.0f, z * 3.0f);
            const bool inPool = x >= 5 && x <= 10 && z >= 4 && z <= 9;
            const bool edge = x == 0 || z == side - 1 || x == side - 1 || z == 0;
            if (edge) Add(wallMesh, wall, at + glm::vec3(0, 4.5f, 0));
            Add(tileMesh, ceiling, at + glm::vec3(0, 9.1f, 0));
            // Tiles are 0.2 thick, so a centre at -0.1 puts the floor's top at 0, where walls and
            // pillars start, and -3.1 puts the pool's bottom at -3.
            Add(tileMesh, inPool ? poolTile : floor, at - glm::vec3(0, inPool ? 3.1f : 0.1f, 0));
            // Of the 16 places this pattern gives, (6, 6) and (10, 6) fall in the pool and get no
            // pillar.
            if (x % 4 == 2 && z % 4 == 2 && !inPool) Add(pillarMesh, pillar, at + glm::vec3(0, 4.5f, 0));
            if (x % 4 == 0 && z % 4 == 0) {
                Add(bulbMesh, bulb, at + glm::vec3(0, 8.7f, 0));
                // The lights stand 12 units apart with a range of 13, so neighbours overlap.
                AddLight(LightType::Point, at + glm::vec3(0, 8.0f, 0), {1.0f, 0.93f, 0.8f}, 1.1f, 13.0f);
            }
        }
    }
    // The water volume: a unit box scaled over the pool.
    Add(MeshPrimitives::Cube(), water, {22.5f, -1.6f, 19.5f}, {18.0f, 2.8f, 18.0f});
    AddLight(LightType::Directional, {0, 10, 0}, {0.8f, 0.85f, 1.0f}, 0.25f);
    // Fog belongs to the render system, not to an object in the scene, which is why this builder
    // needs render.
    render.settings().fog = true;
    render.settings().fogStartDistance = 25.0f;
    render.settings().fogEndDistance = 90.0f;
    Camera* camera = AddCamera({5.0f, 5.0f, 40.0f}, {27.0f, 1.0f, 14.0f});
    camera->SetBackgroundColor({0.55f, 0.60f, 0.65f, 1.0f});
}

}  // namespace render_test
