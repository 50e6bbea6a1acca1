/*
 * Builds one set of materials from two helpers: Make sets shader, colour and smoothness, and Tiled
 * adds a repeating texture on top. Create fills the set by value, and since the members are shared
 * pointers, copying the set copies references to the same materials.
 */
#include "Scenes/World/PoolHallMaterials.h"

#include <string>

#include "Scenes/World/TileTextures.h"

namespace {

// Tile textures hold four tiles across: one repeat every two units gives
// tiles half a unit wide.
constexpr float kTileRepeat = 0.5f;

std::shared_ptr<engine::Material> Make(const char* shader, const char* name, const glm::vec4& color,
                                       float smoothness) {
    auto material = engine::Material::Create(shader, name);
    material->SetColor(color);
    material->SetSmoothness(smoothness);
    return material;
}

// The scale multiplies the mesh's UVs, which run in model units. A wall 4 units long spans UV 0 to
// 4, scaled to 0 to 2, so the texture repeats twice and shows eight tiles.
std::shared_ptr<engine::Material> Tiled(const char* name, std::shared_ptr<engine::Texture2D> texture,
                                        const glm::vec4& color, float smoothness) {
    auto material = Make("Standard", name, color, smoothness);
    material->SetMainTexture(std::move(texture));
    material->SetMainTextureScale(glm::vec2(kTileRepeat));
    return material;
}

}  // namespace

PoolHallMaterials PoolHallMaterials::Create() {
    PoolHallMaterials m;
    // Floor and walls share this one texture and differ only in tint and smoothness.
    const auto white = TileTextures::WhiteTiles();
    m.floorTiles = Tiled("FloorTiles", white, {1.0f, 1.0f, 1.0f, 1.0f}, 0.55f);
    m.wallTiles = Tiled("WallTiles", white, {1.0f, 0.99f, 0.96f, 1.0f}, 0.45f);
    m.poolTiles = Tiled("PoolTiles", TileTextures::PoolTiles(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.6f);
    m.ceiling = Tiled("Ceiling", TileTextures::CeilingPanels(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.1f);
    // Set apart from kTileRepeat, so a change to the tile scale does not reach the ceiling.
    m.ceiling->SetMainTextureScale(glm::vec2(0.5f));

    m.water = Make("Transparent", "Water", {0.55f, 0.85f, 0.95f, 0.32f}, 0.9f);
    m.water->SetDoubleSided(true);

    m.lightPanel = Make("Unlit", "CeilingLight", {1.0f, 1.0f, 0.97f, 1.0f}, 0.0f);
    m.chrome = Make("Standard", "Chrome", {0.82f, 0.85f, 0.88f, 1.0f}, 0.9f);
    // White, so the tint does not shift the vertex colours baked into the mesh.
    m.painted = Make("Standard", "Painted", {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f);
    m.glossy = Make("Standard", "Glossy", {1.0f, 1.0f, 1.0f, 1.0f}, 0.75f);
    m.marble = Make("Standard", "Marble", {0.93f, 0.92f, 0.9f, 1.0f}, 0.6f);
    m.goal = Make("Unlit/Transparent", "Goal", {1.0f, 0.85f, 0.2f, 0.55f}, 0.0f);
    m.goal->SetDoubleSided(true);
    for (int i = 0; i < 3; ++i) {
        // The temporary name lives until Make returns, which keeps its c_str() valid for the call.
        m.paintings[i] = Make("Standard", ("Painting" + std::to_string(i)).c_str(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.2f);
        m.paintings[i]->SetMainTexture(TileTextures::Painting(i));
    }
    return m;
}
