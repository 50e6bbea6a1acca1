/*
 * Measures, fits and draws a label. Populate resolves the font, gets a size in canvas units from
 * FittedFontSize, scales it to pixels and emits the arranged glyphs, shadow before text. Fitting
 * tests sizes with the same line breaking and block height as preferredHeight, and keeps its last
 * result in fit_, which const methods rewrite.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"
#include "engine/ui/internal/UIDrawList.h"

namespace engine {

std::shared_ptr<Font> Text::font() const { return font_ ? font_ : Font::Default(); }

void Text::SetFontSize(float size) { fontSize_ = std::max(size, 1.0f); }

float Text::preferredWidth() const {
    const std::shared_ptr<Font> drawn = font();
    return drawn ? drawn->Measure(text_, fontSize_, lineSpacing_).x : 0.0f;
}

float Text::preferredHeight() const {
    const std::shared_ptr<Font> drawn = font();
    if (!drawn) return 0.0f;
    // The rectangle is in pixels; dividing by the canvas scale brings it to the units of the font
    // size.
    const float width = wrap_ ? screenRect().width / canvasScale() : 0.0f;
    const auto lines = TextLayout::BreakLines(*drawn, text_, fontSize_, width);
    return TextLayout::BlockHeight(*drawn, static_cast<int>(lines.size()),
                                   TextSettings{fontSize_, alignment_, wrap_, lineSpacing_});
}

bool Text::Fits(const Font& font, float size, const glm::vec2& box) const {
    const std::vector<TextLine> lines = TextLayout::BreakLines(font, text_, size, wrap_ ? box.x : 0.0f);
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const float height =
        TextLayout::BlockHeight(font, static_cast<int>(lines.size()), TextSettings{size, alignment_, wrap_, lineSpacing_});
    // A hair of slack: the edges of a box that fits exactly are no overrun.
    constexpr float kSlack = 1e-3f;
    return widest <= box.x + kSlack && height <= box.y + kSlack;
}

// Fitting is not monotonic in general (a smaller size may wrap into more
// lines), but near enough for halving the interval to settle on a size
// that fits.
float Text::SearchFittingSize(const Font& font, const glm::vec2& box) const {
    // fits is 0 or a size that passed, overruns one that failed, starting with the font size the
    // caller has already tried. From 32 the first try is 16, and 14 halvings leave a gap of about
    // 0.002.
    float fits = 0.0f;
    float overruns = fontSize_;
    for (int step = 0; step < 14; ++step) {
        const float middle = (fits + overruns) * 0.5f;
        (Fits(font, middle, box) ? fits : overruns) = middle;
    }
    // Returns the size that passed, not the last one tried; the floor of 1 holds even if the text
    // still overruns there.
    return std::max(fits, 1.0f);
}

float Text::FittedFontSize(const glm::vec2& box) const {
    const std::shared_ptr<Font> drawn = font();
    if (!shrinkToFit_ || !drawn || text_.empty()) return fontSize_;
    // A new setting that affects the measured size must join both this comparison and FitMemo, or
    // an outdated fit is returned.
    const bool same = fit_.fontId == drawn->id() && fit_.box == box && fit_.fontSize == fontSize_ && fit_.wrap == wrap_ &&
                      fit_.lineSpacing == lineSpacing_ && fit_.text == text_;
    if (!same) {
        // The last member, fitted, starts as the full font size and is replaced only when that
        // overruns the box.
        fit_ = FitMemo{text_, box, fontSize_, wrap_, lineSpacing_, drawn->id(), fontSize_};
        if (!Fits(*drawn, fontSize_, box)) fit_.fitted = SearchFittingSize(*drawn, box);
    }
    return fit_.fitted;
}

float Text::fittedFontSize() const { return FittedFontSize(screenRect().size() / canvasScale()); }

void Text::Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const {
    const std::shared_ptr<Font> drawn = font();
    if (!drawn || text_.empty()) return;
    // The fit is done in canvas units and then scaled, since rect and the glyphs are in pixels.
    const TextSettings settings{FittedFontSize(rect.size() / scale) * scale, alignment_, wrap_, lineSpacing_};
    const auto emit = [&](const glm::vec2& offset, const glm::vec4& color) {
        const Color32 packed = UIDrawList::Pack(color);
        if (packed.w == 0) return;
        TextLayout::Arrange(*drawn, text_, rect, settings, GlyphAtlas::Shared(),
                            [&](const Rect& glyph, const AtlasGlyph& placed) {
                                out.AddGlyph(Rect(glyph.x + offset.x, glyph.y + offset.y, glyph.width, glyph.height),
                                             placed.uvMin, placed.uvMax, packed);
                            });
    };
    if (shadowColor_.w > 0.0f) {
        glm::vec4 shadow = shadowColor_;
        // The shadow fades with the text: alpha 0.5 under text drawn at 0.5 gives 0.25.
        shadow.w *= DrawnColor(groupAlpha).w;
        emit(shadowOffset_ * scale, shadow);
    }
    emit(glm::vec2(0.0f), DrawnColor(groupAlpha));
}

}  // namespace engine
