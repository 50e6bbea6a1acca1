#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A glyph's distance field: kSdfEmSize-pixel em, 0.5 alpha on the outline,
// rows from the top; offset places its top-left corner from the pen on the
// baseline (y down), in pixels of that size.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    glm::vec2 offset{0.0f};
    std::vector<unsigned char> distance;
};

// A TrueType font: metrics for laying text out at any size and the
// distance-field glyphs the interface draws with (sharp at every size from
// one image per glyph). Sizes are em sizes in pixels, like a font size in a
// word processor. Text is UTF-8; characters the font lacks show as '?'.
// The file is checked whole before it is used (a cut-off or damaged file is
// refused with one error); a glyph that still cannot be drawn is drawn blank.
class Font {
public:
    static constexpr float kSdfEmSize = 48.0f;
    static constexpr int kSdfPadding = 8;
    static constexpr int kSmallGlyphs = 256;  // Latin text's glyphs, usually

    // A font from the resource store: path without extension, ".ttf" added
    // ("Fonts/DejaVuSans"). Loaded once and shared; none, with one error in
    // the log, when it is missing, damaged or not a font (the failure is
    // remembered: later calls give none at once, without a message).
    static std::shared_ptr<Font> Load(const std::string& resourcePath);
    // A font from a .ttf file anywhere; not shared.
    static std::shared_ptr<Font> FromFile(const std::string& filePath);
    // A font from the bytes of a font file, named for the log; not shared.
    // None, with an error naming it, when the bytes are no sound font.
    static std::shared_ptr<Font> FromBytes(const std::string& name, std::string bytes);
    // The game's type: DejaVu Sans and DejaVu Sans Bold.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }

    // Vertical metrics at a size: ascent above the baseline, descent below
    // it (positive), the distance from one baseline to the next.
    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const;

    // The glyph of a character ('?' when the font has none).
    int GlyphIndex(char32_t codepoint) const;
    float Advance(int glyph, float size) const;
    float Kerning(int left, int right, float size) const;
    // The width of text without line breaks, and of text with them (the
    // widest line) with the height of its lines: one line height, then
    // lineSpacing line heights for each further line.
    float LineWidth(std::string_view utf8, float size) const;
    glm::vec2 Measure(std::string_view utf8, float size, float lineSpacing = 1.0f) const;

    GlyphBitmap RenderGlyph(int glyph) const;

private:
    struct FontInfo;
    Font(std::string name, std::string data);
    std::string Init();  // reads the tables; what is wrong when the bytes are no font
    float Scale(float size) const;
    void ReportGlyphFault(int glyph, const std::string& reason) const;
    int FindGlyph(char32_t codepoint) const;  // searches the font's tables

    // Layout asks for the same glyphs, advances and pairs every frame, and
    // the font tables are slow to search (kerning above all): each answer
    // is kept, in font units.
    int UnscaledAdvance(int glyph) const;

    std::string name_;
    std::string data_;  // the file's bytes, which the font info reads
    std::unique_ptr<FontInfo> info_;
    std::uint64_t id_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    int fallbackGlyph_ = 0;
    int glyphCount_ = 0;
    float unitScale_ = 0.0f;  // pixels per font unit at an em size of 1
    mutable bool glyphFaultReported_ = false;
    std::vector<int> asciiGlyphs_;
    mutable std::unordered_map<char32_t, int> glyphs_;
    mutable std::vector<int> advances_;
    mutable std::vector<std::int16_t> smallKerning_;  // pairs of glyphs below kSmallGlyphs
    mutable std::unordered_map<std::uint64_t, int> kerning_;
};

}  // namespace engine
