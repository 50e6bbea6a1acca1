#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

namespace engine {

class Font;
class Texture2D;

// Where a glyph's distance field lies in the atlas: texture coordinates of
// its top-left and bottom-right corners, and its offset from the pen and
// size in pixels of the distance field's em size. Blank glyphs have size 0.
struct AtlasGlyph {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
};

// One texture holding the distance fields of every glyph drawn so far, of
// every font, so that all text of a canvas can be one draw. Glyphs are
// rendered on first use and packed in shelves; alpha holds the distance,
// colour is white.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    static GlyphAtlas& Shared();

    GlyphAtlas();
    // A glyph that no longer fits is logged once and drawn as blank.
    const AtlasGlyph& Find(const Font& font, int glyph);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    AtlasGlyph Add(const Font& font, int glyph);
    bool Reserve(int width, int height, glm::ivec2& corner);

    std::map<std::pair<std::uint64_t, int>, AtlasGlyph> glyphs_;
    std::shared_ptr<Texture2D> texture_;
    glm::ivec2 shelfCorner_{0, 0};
    int shelfHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace engine
