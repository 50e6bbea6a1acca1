#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class GlyphAtlas;
struct AtlasGlyph;

// A line of laid-out text: its bytes [begin, end) and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

struct TextSettings {
    float size = 32.0f;  // em size in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// Places text in a rectangle: lines break at '\n' and, when wrapping, at the
// last space before a word that would cross the right edge (a word wider
// than the rectangle keeps a line of its own). Lines are aligned inside the
// rectangle and may run past it.
class TextLayout {
public:
    using GlyphSink = std::function<void(const Rect& screen, const AtlasGlyph& glyph)>;

    // maxWidth of 0 or less breaks only at '\n'.
    static std::vector<TextLine> BreakLines(const Font& font, std::string_view text, float size, float maxWidth);
    static float BlockHeight(const Font& font, int lineCount, const TextSettings& settings);
    // Hands each visible glyph's screen rectangle and atlas entry to sink.
    static void Arrange(const Font& font, std::string_view text, const Rect& rect, const TextSettings& settings,
                        GlyphAtlas& atlas, const GlyphSink& sink);
};

}  // namespace engine
