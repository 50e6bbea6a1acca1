/*
 * Computes the hall's textures pixel by pixel in memory and uploads each as a square image. The
 * tiled surfaces all come from Tiles, which chooses grout or shaded glaze for each pixel and takes
 * a per-tile variation from Hash; the named variants differ only in grid and colours. Painting has
 * its own loop, blending two palette colours in bands and laying a disc of the third on top.
 */
#include "Scenes/World/TileTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace {

// A small fixed hash, so the tiles look the same on every run.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, so large products are fine here. The
    // low 16 bits end up as a value from 0 to 1, both included.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

engine::Color32 Shade(engine::Color32 c, float factor) {
    const auto channel = [factor](std::uint8_t v) {
        // The clamp comes before the cast because converting a float outside the byte range is
        // undefined. Alpha is left unscaled.
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * factor, 0.0f, 255.0f));
    };
    return {channel(c.x), channel(c.y), channel(c.z), c.w};
}

// Expects t from 0 to 1, which keeps each channel between its two inputs; the result is opaque
// whatever the inputs' alpha.
engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {channel(a.x, b.x), channel(a.y, b.y), channel(a.z, b.z), 255};
}

}  // namespace

std::shared_ptr<engine::Texture2D> TileTextures::Tiles(int tilesAcross, int pixelsPerTile, engine::Color32 tile,
                                                       engine::Color32 grout, const char* name) {
    const int size = tilesAcross * pixelsPerTile;
    // At 32 pixels per tile the grout is 2 wide; below 16 the division gives 0 and the minimum of
    // 1 keeps the line visible.
    const int groutWidth = std::max(1, pixelsPerTile / 16);
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int tx = x / pixelsPerTile, ty = y / pixelsPerTile;
            const int lx = x % pixelsPerTile, ly = y % pixelsPerTile;
            // Grout is drawn only on the low x and y edges of a tile. The next tile, or the next
            // repeat of the image, supplies the line on the other side, so lines never double in
            // width at a seam.
            const bool onGrout = lx < groutWidth || ly < groutWidth;
            // A glaze that is a touch lighter toward each tile's upper left.
            const float glaze = 1.0f + 0.03f * (1.0f - static_cast<float>(lx + ly) / (2.0f * pixelsPerTile));
            const float variation = 0.97f + 0.04f * Hash(tx, ty);
            pixels[static_cast<size_t>(y) * size + x] = onGrout ? grout : Shade(tile, glaze * variation);
        }
    }
    auto texture = engine::Texture2D::Create(size, size, true, name);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<engine::Texture2D> TileTextures::WhiteTiles() {
    return Tiles(4, 32, {240, 241, 238, 255}, {168, 172, 178, 255}, "WhiteTiles");
}

std::shared_ptr<engine::Texture2D> TileTextures::PoolTiles() {
    return Tiles(4, 32, {150, 206, 232, 255}, {84, 140, 180, 255}, "PoolTiles");
}

std::shared_ptr<engine::Texture2D> TileTextures::CeilingPanels() {
    return Tiles(2, 32, {232, 234, 236, 255}, {196, 200, 206, 255}, "CeilingPanels");
}

std::shared_ptr<engine::Texture2D> TileTextures::Painting(int variant) {
    static const engine::Color32 palettes[3][3] = {
        {{38, 70, 140, 255}, {238, 190, 80, 255}, {220, 90, 70, 255}},
        {{40, 120, 90, 255}, {240, 230, 200, 255}, {30, 40, 60, 255}},
        {{200, 80, 120, 255}, {90, 180, 220, 255}, {250, 240, 120, 255}},
    };
    // The double remainder keeps the index in 0..2 for negative variants too: -1 gives 2.
    const engine::Color32* colors = palettes[((variant % 3) + 3) % 3];
    constexpr int size = 64;
    std::vector<engine::Color32> pixels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) / size, fy = static_cast<float>(y) / size;
            const float band = 0.5f + 0.5f * std::sin((fy * 3.0f + 0.3f * variant) * (2.0f * engine::Mathf::PI));
            // Multiplying by fx leaves the left edge in the plain first colour and lets the bands
            // grow stronger to the right.
            engine::Color32 c = Mix(colors[0], colors[1], band * fx);
            const float dx = fx - 0.35f - 0.15f * variant, dy = fy - 0.6f;
            // 0.04 is the square of the disc's radius, 0.2 of the image's width.
            if (dx * dx + dy * dy < 0.04f) c = colors[2];
            pixels[static_cast<size_t>(y) * size + x] = c;
        }
    }
    auto texture = engine::Texture2D::Create(size, size, true, "Painting");
    texture->SetPixels(std::move(pixels));
    return texture;
}
