/*
 * Renders glyphs on demand and packs them into one shared texture, remembering where each went.
 * Find answers from the map or has Add render the glyph, claim room through Reserve and copy the
 * pixels. Room is handed out in shelves, left to right and then further along v, and is not given
 * back.
 */
#include "engine/ui/internal/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kGap = 1;  // keeps bilinear sampling from reaching a neighbour

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(Texture2D::Create(kSize, kSize, false, "Glyph Atlas")) {
    texture_->SetWrapMode(TextureWrapMode::Clamp);
    texture_->SetFilterMode(FilterMode::Bilinear);
    // Alpha 0 is the far-outside end of the distance range, so unused texels and the gaps between
    // glyphs count as empty.
    texture_->Fill(Color32(255, 255, 255, 0));
}

// Blank and refused glyphs are stored too, so they are not rendered again on each use. References
// into a std::map stay valid when later glyphs are inserted.
const AtlasGlyph& GlyphAtlas::Find(const Font& font, int glyph) {
    const auto key = std::make_pair(font.id(), glyph);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, Add(font, glyph)).first->second;
}

AtlasGlyph GlyphAtlas::Add(const Font& font, int glyph) {
    const GlyphBitmap bitmap = font.RenderGlyph(glyph);
    AtlasGlyph placed;
    glm::ivec2 corner;
    if (bitmap.width == 0 || !Reserve(bitmap.width, bitmap.height, corner)) return placed;
    // Bitmap rows run from the top; they go into rising texture rows, so a
    // glyph's top edge has the smaller v.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned char d = bitmap.distance[static_cast<size_t>(y * bitmap.width + x)];
            texture_->SetPixel(corner.x + x, corner.y + y, Color32(255, 255, 255, d));
        }
    const glm::vec2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    // Texels become 0..1 coordinates: a corner at x = 512 in the 1024 texture gives u = 0.5.
    placed.uvMin = glm::vec2(corner) / static_cast<float>(kSize);
    placed.uvMax = (glm::vec2(corner) + size) / static_cast<float>(kSize);
    placed.offset = bitmap.offset;
    placed.size = size;
    return placed;
}

// A shelf is as tall as its tallest glyph. At x = 1010 a glyph 20 wide would end at 1030, past
// 1024, so it opens a new shelf; after a first shelf 30 tall that one starts at y = 31.
bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& corner) {
    if (shelfCorner_.x + width > kSize) {
        shelfCorner_ = glm::ivec2(0, shelfCorner_.y + shelfHeight_ + kGap);
        shelfHeight_ = 0;
    }
    // Tested after the move to a new shelf, which cannot help a glyph wider than the whole
    // texture. A refusal is not final for others: a lower glyph may still fit.
    if (shelfCorner_.y + height > kSize || width > kSize) {
        if (!fullReported_) Debug::LogWarning("GlyphAtlas: the atlas is full; further characters are drawn blank");
        fullReported_ = true;
        return false;
    }
    corner = shelfCorner_;
    shelfCorner_.x += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

}  // namespace engine
