#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "fuzz/entries/FontChecksums.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

const std::string kName = "fuzz/font.ttf";
// Letters, kerning pairs, a line break, a character past Latin and one no
// font of the game has, which falls back to '?'.
constexpr std::string_view kText = "Pool Hall: AV To Wa\n\xC3\x84 \xE2\x82\xAC \xF0\x9F\x8E\xB1 ?";
constexpr char32_t kDrawn[] = {U'A', U'g', U'?', U'\u00C4'};
constexpr float kSize = 32.0f;

bool IsFinite(float v) { return std::isfinite(v); }

// Everything the interface asks of a font it has: metrics, layout and
// distance-field glyphs.
std::string Use(const engine::Font& font) {
    if (!IsFinite(font.Ascent(kSize)) || !IsFinite(font.Descent(kSize)) || !IsFinite(font.LineHeight(kSize)))
        return "a font's vertical metrics are not finite";
    const glm::vec2 size = font.Measure(kText, kSize, 1.2f);
    if (!IsFinite(size.x) || !IsFinite(size.y)) return "a measured text's size is not finite";
    for (char32_t c : kDrawn) {
        const engine::GlyphBitmap glyph = font.RenderGlyph(font.GlyphIndex(c));
        if (glyph.width < 0 || glyph.height < 0 ||
            glyph.distance.size() != static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height))
            return "a glyph's distance field does not match its size";
    }
    return {};
}

std::string Read(std::string bytes) {
    FuzzRun::Begin();
    const std::shared_ptr<engine::Font> font = engine::Font::FromBytes(kName, std::move(bytes));
    return font ? Use(*font) : FuzzRun::RefusalFault(kName);
}

}  // namespace

// The bytes as they are, then with their table checksums made good.
std::string FuzzFont(std::string_view bytes) {
    if (std::string fault = Read(std::string(bytes)); !fault.empty()) return fault;
    std::string repaired = FontChecksums::WithTableChecksums(bytes);
    if (repaired == bytes) return {};
    return Read(std::move(repaired));
}
