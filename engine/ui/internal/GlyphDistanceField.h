#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/internal/GlyphOutline.h"

namespace engine {

// Turns a glyph outline into a signed distance field: each pixel holds
// onEdge + perPixel × (distance from the pixel's centre to the outline, in
// pixels), positive inside, clamped to 0..255. The field covers the
// outline's box widened by padding on every side.
class GlyphDistanceField {
public:
    // Fields wider or taller than this are refused: no glyph at the interface's
    // em size comes near it, so such an outline is damage.
    static constexpr int kMaxSide = 512;

    struct Style {
        int padding = 0;
        int onEdge = 128;
        float perPixel = 16.0f;
    };

    // An empty bitmap for an outline that covers no pixel (a space); an empty
    // bitmap with the reason in error for one that cannot be drawn.
    static GlyphBitmap Render(const GlyphOutline& outline, const Style& style, std::string& error);
};

}  // namespace engine
