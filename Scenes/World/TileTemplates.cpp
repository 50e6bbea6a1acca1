/*
 * Makes the templates for floors, walls, water, rails and ceiling fittings, scaled from one cell
 * size. Most solid tiles go through SolidBox, which uses the same two corners for the drawn mesh
 * and the collider, so the two cannot drift apart. Ceiling pieces are drawn without colliders, and
 * water and dividers are unit boxes that get their real size from the scale of the placed object.
 */
#include "Scenes/World/TileTemplates.h"

#include "Scenes/World/MeshBuilder.h"
#include "Scenes/World/PoolHallMaterials.h"
#include "Scenes/World/TemplateKit.h"
#include "Scenes/World/WaterVolume.h"
#include "Scripts/Building/HallGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace {

// The level counts become floats here because they are multiplied by the cell size to give
// heights.
constexpr float kPillarLevels = static_cast<float>(HallGeometry::kPillarLevels);
constexpr float kOuterWallLevels = static_cast<float>(HallGeometry::kWallLevels);
constexpr float kAirFloorThickness = 0.5f;
constexpr float kHalfWallHeight = 1.1f;
constexpr float kRailHeight = 1.0f;
constexpr float kRailBar = 0.08f;
constexpr float kCeilingThickness = 0.2f;
constexpr float kLightBelowCeiling = 1.5f;

std::shared_ptr<engine::Mesh> BoxMesh(const glm::vec3& lo, const glm::vec3& hi, const char* name) {
    MeshBuilder b;
    b.AddBox(lo, hi);
    return b.ToMesh(name);
}

// The name serves both the object and its mesh; lo must lie below hi on each axis.
engine::GameObject* SolidBox(const char* name, const glm::vec3& lo, const glm::vec3& hi,
                             std::shared_ptr<engine::Material> material) {
    engine::GameObject* go = TemplateKit::Model(name, BoxMesh(lo, hi, name), std::move(material));
    TemplateKit::AddBox(go, lo, hi);
    return go;
}

}  // namespace

// Only a reference to the materials is kept, so they must outlive this object.
TileTemplates::TileTemplates(float cellSize, const PoolHallMaterials& materials)
    : cs_(cellSize), materials_(materials) {}

engine::GameObject* TileTemplates::Floor() const {
    return SolidBox("Floor", {0.0f, -cs_, 0.0f}, {cs_, 0.0f, cs_}, materials_.floorTiles);
}

engine::GameObject* TileTemplates::AirFloor() const {
    return SolidBox("AirFloor", {0.0f, -kAirFloorThickness, 0.0f}, {cs_, 0.0f, cs_}, materials_.floorTiles);
}

engine::GameObject* TileTemplates::Wall() const {
    // As tall as the tallest room, so that no gap opens above a wall between
    // rooms of different ceiling heights.
    return SolidBox("Wall", {0.0f, -cs_, 0.0f}, {cs_, kOuterWallLevels * cs_, cs_}, materials_.wallTiles);
}

engine::GameObject* TileTemplates::OuterWall() const {
    return SolidBox("OuterWall", {0.0f, -cs_, 0.0f}, {cs_, kOuterWallLevels * cs_, cs_}, materials_.wallTiles);
}

engine::GameObject* TileTemplates::HalfWall() const {
    // Unlike the full walls, this one starts at the floor surface and does not reach into the
    // level below.
    return SolidBox("HalfWall", {0.0f, 0.0f, 0.0f}, {cs_, kHalfWallHeight, cs_}, materials_.wallTiles);
}

engine::GameObject* TileTemplates::Pillar() const {
    const float radius = cs_ * 0.18f, height = kPillarLevels * cs_;
    const glm::vec3 foot(cs_ * 0.5f, 0.0f, cs_ * 0.5f);
    MeshBuilder b;
    b.AddCylinder(foot, radius, height, 20);
    engine::GameObject* go = TemplateKit::Model("Pillar", b.ToMesh("Pillar"), materials_.wallTiles);
    // A square collider around the round shaft: with a cell of 4 the radius is 0.72 and the box is
    // 1.44 wide.
    TemplateKit::AddBox(go, foot - glm::vec3(radius, 0.0f, radius), foot + glm::vec3(radius, height, radius));
    return go;
}

engine::GameObject* TileTemplates::PoolFloor() const {
    return SolidBox("PoolFloor", {0.0f, -cs_, 0.0f}, {cs_, 0.0f, cs_}, materials_.poolTiles);
}

engine::GameObject* TileTemplates::Water() const {
    // The half-unit corners matter: WaterVolume takes half the object's scale as the distance from
    // centre to surface, which holds only for a box of size 1.
    engine::GameObject* go = TemplateKit::Model("Water", BoxMesh(glm::vec3(-0.5f), glm::vec3(0.5f), "Water"),
                                                materials_.water);
    go->SetTag("Water");
    // As a trigger the water reports overlaps but does not block bodies that enter it.
    TemplateKit::AddBox(go, glm::vec3(-0.5f), glm::vec3(0.5f))->SetIsTrigger(true);
    go->AddComponent<WaterVolume>();
    return go;
}

engine::GameObject* TileTemplates::Rail(const char* name, char along) const {
    const float half = cs_ * 0.5f;
    // Built along x at z = half, then swapped for a rail along z.
    const auto place = [&](glm::vec3 p) { return along == 'x' ? p : glm::vec3(p.z, p.y, p.x); };
    MeshBuilder b;
    // Corners are swapped before the box is built, so AddBox gets them in order and the faces
    // still point outward for both directions.
    const auto box = [&](const glm::vec3& lo, const glm::vec3& hi) {
        const glm::vec3 a = place(lo), c = place(hi);
        b.AddBox(glm::min(a, c), glm::max(a, c));
    };
    box({0.0f, kRailHeight - kRailBar, half - kRailBar * 0.5f}, {cs_, kRailHeight, half + kRailBar * 0.5f});
    for (int i = 0; i <= 4; ++i) {
        // The clamp pulls the end posts inside the cell: with a cell of 4 they stand at 0.04, 1,
        // 2, 3 and 3.96, so rails in neighbouring cells do not overlap.
        const float x = glm::clamp(cs_ * static_cast<float>(i) / 4.0f, kRailBar * 0.5f, cs_ - kRailBar * 0.5f);
        box({x - 0.03f, 0.0f, half - 0.03f}, {x + 0.03f, kRailHeight, half + 0.03f});
    }
    engine::GameObject* go = TemplateKit::Model(name, b.ToMesh(name), materials_.chrome);
    // One thin box closes the gaps between the posts and reaches 0.1 above the bar.
    const glm::vec3 lo = place({0.0f, 0.0f, half - 0.05f}), hi = place({cs_, kRailHeight + 0.1f, half + 0.05f});
    TemplateKit::AddBox(go, glm::min(lo, hi), glm::max(lo, hi));
    return go;
}

engine::GameObject* TileTemplates::Ceiling() const {
    // The slab lies above its origin, so the origin marks the height of the visible underside.
    return TemplateKit::Model("Ceiling", BoxMesh({0.0f, 0.0f, 0.0f}, {cs_, kCeilingThickness, cs_}, "Ceiling"),
                              materials_.ceiling);
}

engine::GameObject* TileTemplates::CeilingLight() const {
    const float inset = cs_ * 0.2f;
    // The panel hangs 0.06 below its origin, which puts its top level with the underside of a
    // ceiling at the same height. With a cell of 4 it runs from 0.8 to 3.2.
    engine::GameObject* go = TemplateKit::Model(
        "CeilingLight", BoxMesh({inset, -0.06f, inset}, {cs_ - inset, 0.0f, cs_ - inset}, "CeilingLight"),
        materials_.lightPanel);
    engine::GameObject* bulb = TemplateKit::Child(go, "Light", {cs_ * 0.5f, -kLightBelowCeiling, cs_ * 0.5f});
    auto* light = bulb->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Point);
    light->SetColor({1.0f, 0.97f, 0.9f});
    light->SetIntensity(1.1f);
    light->SetRange(cs_ * 5.0f);
    return go;
}

engine::GameObject* TileTemplates::CeilingDivider() const {
    // The builder scales this box to a panel about a cell wide and high.
    auto material = std::make_shared<engine::Material>(*materials_.wallTiles);
    material->SetName("DividerTiles");
    material->SetMainTextureScale(glm::vec2(cs_ * 0.5f));
    return TemplateKit::Model("CeilingDivider", BoxMesh(glm::vec3(-0.5f), glm::vec3(0.5f), "CeilingDivider"),
                              material);
}
