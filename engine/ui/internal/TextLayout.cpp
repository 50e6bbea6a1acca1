#include "engine/ui/internal/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/Utf8.h"

namespace engine {
namespace {

// One pass over the glyphs: the pen runs from the line's start, and the
// first space of the last run of spaces is where the line breaks when a
// glyph crosses the right edge.
void BreakHardLine(const Font& font, std::string_view text, size_t begin, size_t end, float size, float maxWidth,
                   std::vector<TextLine>& lines) {
    constexpr size_t kNone = std::string_view::npos;
    size_t lineStart = begin;
    size_t breakAt = kNone;
    float widthAtBreak = 0.0f;
    float width = 0.0f;
    int previous = -1;
    bool afterSpace = false;
    for (size_t i = begin; i < end;) {
        const size_t at = i;
        const char32_t codepoint = NextCodepoint(text, i);
        const int glyph = font.GlyphIndex(codepoint);
        const float advance = (previous >= 0 ? font.Kerning(previous, glyph, size) : 0.0f) + font.Advance(glyph, size);
        const bool space = codepoint == U' ';
        if (!space && breakAt != kNone && width + advance > maxWidth) {
            lines.push_back({lineStart, breakAt, widthAtBreak});
            lineStart = breakAt;
            while (lineStart < end && text[lineStart] == ' ') ++lineStart;
            i = lineStart;
            breakAt = kNone;
            width = 0.0f;
            previous = -1;
            afterSpace = false;
            continue;
        }
        if (space && !afterSpace && at > lineStart) {
            breakAt = at;
            widthAtBreak = width;
        }
        afterSpace = space;
        width += advance;
        previous = glyph;
    }
    lines.push_back({lineStart, end, width});
}

}  // namespace

std::vector<TextLine> TextLayout::BreakLines(const Font& font, std::string_view text, float size, float maxWidth) {
    std::vector<TextLine> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (maxWidth > 0.0f)
            BreakHardLine(font, text, start, end, size, maxWidth, lines);
        else
            lines.push_back({start, end, font.LineWidth(text.substr(start, end - start), size)});
        start = end + 1;
    }
    return lines;
}

float TextLayout::BlockHeight(const Font& font, int lineCount, const TextSettings& settings) {
    return font.LineHeight(settings.size) * (1.0f + static_cast<float>(std::max(lineCount, 1) - 1) * settings.lineSpacing);
}

void TextLayout::Arrange(const Font& font, std::string_view text, const Rect& rect, const TextSettings& settings,
                         GlyphAtlas& atlas, const GlyphSink& sink) {
    const float size = settings.size;
    const std::vector<TextLine> lines = BreakLines(font, text, size, settings.wrap ? rect.width : 0.0f);
    const float lineAdvance = font.LineHeight(size) * settings.lineSpacing;
    const float blockTop = rect.y + (rect.height - BlockHeight(font, static_cast<int>(lines.size()), settings)) *
                                        VerticalFraction(settings.alignment);
    const float ratio = size / Font::kSdfEmSize;
    // Whatever gap the font leaves between lines is shared above and below.
    const float firstBaseline =
        blockTop + (font.LineHeight(size) - font.Ascent(size) - font.Descent(size)) * 0.5f + font.Ascent(size);
    for (size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        // Whole-pixel baselines keep the type sharp.
        const float baseline = std::round(firstBaseline + static_cast<float>(n) * lineAdvance);
        float pen = rect.x + (rect.width - line.width) * HorizontalFraction(settings.alignment);
        int previous = -1;
        for (size_t i = line.begin; i < line.end;) {
            const int glyph = font.GlyphIndex(NextCodepoint(text, i));
            if (previous >= 0) pen += font.Kerning(previous, glyph, size);
            const AtlasGlyph& placed = atlas.Find(font, glyph);
            if (placed.size.x > 0.0f)
                sink(Rect(pen + placed.offset.x * ratio, baseline + placed.offset.y * ratio, placed.size.x * ratio,
                          placed.size.y * ratio),
                     placed);
            pen += font.Advance(glyph, size);
            previous = glyph;
        }
    }
}

}  // namespace engine
