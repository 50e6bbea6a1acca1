/*
 * Opens a font held in memory with FreeType, answers layout questions from it and draws its glyphs
 * as distance fields. Load looks in the shared map and then reads through FromFile and FromBytes,
 * and a caller gets a font only once Init has succeeded. Measurements are kept in font units and
 * multiplied by Scale at the end, so one cached number serves every size. The const queries still
 * write: they fill caches and work on the font's single FreeType face, whose glyph slot
 * RenderGlyph loads into.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <type_traits>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/Log.h"
#include "engine/io/BoundedFileRead.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/ui/internal/FontFileCheck.h"
#include "engine/ui/internal/GlyphDistanceField.h"
#include "engine/ui/internal/GlyphOutline.h"
#include "engine/ui/internal/Utf8.h"

namespace engine {
namespace {

constexpr int kOutlineValue = 128;
// Real advances are clamped to 0 or more before they are stored, so none can equal this mark.
constexpr int kUnknown = -1;  // an advance not looked up yet
// UnscaledKerning clamps to one above this value, so a stored pair is never mistaken for an empty
// slot.
constexpr std::int16_t kUnknownPair = INT16_MIN;
// Far beyond any interface font (large CJK fonts are about 20 MB).
constexpr std::uintmax_t kMaxFontBytes = 32u * 1024u * 1024u;

using Library = std::shared_ptr<std::remove_pointer_t<FT_Library>>;

// Ids start at 1 and are not handed out again when a font goes, unlike its address.
std::uint64_t NextFontId() {
    static std::uint64_t id = 0;
    return ++id;
}

// Every font holds the library, so it outlives the last face whatever the
// order in which fonts go.
Library SharedLibrary() {
    // Weak, so the library closes with the last font and a later call starts a new one. A failed
    // start is not stored: the next call tries again.
    static std::weak_ptr<std::remove_pointer_t<FT_Library>> shared;
    if (Library library = shared.lock()) return library;
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) return nullptr;
    Library library(made, FT_Done_FreeType);
    shared = library;
    return library;
}

// Fonts by file path (so a store moved elsewhere is read afresh); a path
// that failed maps to none, so it is not looked up (and reported) again.
std::map<std::string, std::shared_ptr<Font>>& LoadedFonts() {
    // The map owns its fonts: one that loaded stays open even when no caller holds it.
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    return fonts;
}

std::string FreeTypeFault(const char* what, FT_Error code) {
    return std::string(what) + " (FreeType error " + std::to_string(code) + ")";
}

// Font units (y up) to the distance field's pixels (y down).
struct OutlineReader {
    GlyphOutline outline;
    float scale = 1.0f;

    // With 2048 units to the em the scale is 48 / 2048, so the font point (1024, 2048) becomes
    // (24, -48).
    glm::vec2 Point(const FT_Vector* v) const {
        return {static_cast<float>(v->x) * scale, -static_cast<float>(v->y) * scale};
    }
    static OutlineReader& Of(void* user) { return *static_cast<OutlineReader*>(user); }
};

// FT_Outline_Decompose calls these for each contour in order: move, line, quadratic curve, cubic
// curve. Returning 0 lets the walk go on; the two closing zeros are FreeType's shift and delta,
// which leave the coordinates as they are.
const FT_Outline_Funcs kOutlineSteps = {
    [](const FT_Vector* to, void* user) {
        OutlineReader& r = OutlineReader::Of(user);
        r.outline.MoveTo(r.Point(to));
        return 0;
    },
    [](const FT_Vector* to, void* user) {
        OutlineReader& r = OutlineReader::Of(user);
        r.outline.LineTo(r.Point(to));
        return 0;
    },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
        OutlineReader& r = OutlineReader::Of(user);
        r.outline.QuadTo(r.Point(control), r.Point(to));
        return 0;
    },
    [](const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
        OutlineReader& r = OutlineReader::Of(user);
        r.outline.CubicTo(r.Point(control1), r.Point(control2), r.Point(to));
        return 0;
    },
    0,
    0,
};

}  // namespace

struct Font::FontInfo {
    Library library;
    FT_Face face = nullptr;

    // The body runs before the members are destroyed, so the face closes while the library is
    // still held.
    ~FontInfo() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string name, std::string data)
    : name_(std::move(name)), data_(std::move(data)), info_(std::make_unique<FontInfo>()), id_(NextFontId()) {}

// Defaulted here, where FontInfo is complete, because the unique_ptr must be able to delete it.
// Members go in reverse order, so info_ closes the face before data_ frees the bytes under it.
Font::~Font() = default;

// Returns an empty string on success, otherwise the reason for the log. The damage check comes
// first, so FreeType is not given bytes that fail it.
std::string Font::Init() {
    if (std::string damage = FontFileCheck::FindDamage(data_); !damage.empty()) return damage;
    info_->library = SharedLibrary();
    if (!info_->library) return "the font engine could not be started";
    // FreeType does not copy the bytes: data_ must stay unchanged and in place for as long as the
    // face is open.
    const FT_Error opened = FT_New_Memory_Face(info_->library.get(), reinterpret_cast<const FT_Byte*>(data_.data()),
                                               static_cast<FT_Long>(data_.size()), 0, &info_->face);
    if (opened != 0) {
        // Keeps the destructor from closing a face that was never opened.
        info_->face = nullptr;
        return FreeTypeFault("the font could not be opened", opened);
    }
    const FT_Face face = info_->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->num_glyphs <= 0) return "the font has no outlines";
    if (!face->charmap || face->charmap->encoding != FT_ENCODING_UNICODE)
        return "the font has no Unicode character map";
    ascent_ = face->ascender;
    descent_ = face->descender;
    // The descender is negative below the baseline. With ascender 1900, descender -500 and height
    // 2500 the gap is 2500 - 1900 - 500 = 100.
    lineGap_ = face->height - face->ascender + face->descender;
    glyphCount_ = static_cast<int>(face->num_glyphs);
    unitScale_ = 1.0f / static_cast<float>(face->units_per_EM);
    // Must be set, like glyphCount_, before the ASCII table is filled, as FindGlyph uses both. In
    // a font without '?' this is 0, the font's own missing-glyph shape.
    fallbackGlyph_ = static_cast<int>(FT_Get_Char_Index(face, '?'));
    asciiGlyphs_.resize(128);
    for (char32_t c = 0; c < 128; ++c) asciiGlyphs_[c] = FindGlyph(c);
    advances_.assign(static_cast<size_t>(glyphCount_), kUnknown);
    return {};
}

std::shared_ptr<Font> Font::FromBytes(const std::string& name, std::string bytes) {
    if (!FontFileCheck::HasFontSignature(bytes)) {
        Debug::LogError("Not a TrueType font: " + name);
        return nullptr;
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Font> font(new Font(name.substr(name.find_last_of('/') + 1), std::move(bytes)));
    if (const std::string fault = font->Init(); !fault.empty()) {
        Debug::LogError("Font is damaged: " + name + " (" + fault + ")");
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& filePath) {
    if (!FileSystem::Exists(filePath)) {
        Debug::LogError("Font not found: " + filePath);
        return nullptr;
    }
    std::string error;
    std::optional<std::string> data = ReadFileUpTo(filePath, kMaxFontBytes, error);
    if (!data) {
        Debug::LogError("Font could not be read: " + filePath + " (" + error + ")");
        return nullptr;
    }
    return FromBytes(filePath, std::move(*data));
}

std::shared_ptr<Font> Font::Load(const std::string& resourcePath) {
    const std::string filePath = FileSystem::Combine(Resources::Root(), resourcePath + ".ttf");
    auto& fonts = LoadedFonts();
    if (auto it = fonts.find(filePath); it != fonts.end()) return it->second;
    std::shared_ptr<Font> font = FromFile(filePath);
    // Stored even when null; this is how a failure is remembered.
    fonts[filePath] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load("Fonts/DejaVuSans"); }
std::shared_ptr<Font> Font::DefaultBold() { return Load("Fonts/DejaVuSans-Bold"); }

// Pixels per font unit: at size 16 with 2048 units to the em, 16 / 2048 = 1/128.
float Font::Scale(float size) const { return size * unitScale_; }

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(-descent_) * Scale(size); }
float Font::LineHeight(float size) const { return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size); }

int Font::FindGlyph(char32_t codepoint) const {
    const auto glyph = static_cast<int>(FT_Get_Char_Index(info_->face, static_cast<FT_ULong>(codepoint)));
    // FreeType answers 0 for a character the font lacks.
    return glyph > 0 && glyph < glyphCount_ ? glyph : fallbackGlyph_;
}

int Font::GlyphIndex(char32_t codepoint) const {
    if (codepoint < asciiGlyphs_.size()) return asciiGlyphs_[codepoint];
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    // The fallback is cached as well, so a missing character is searched for once.
    return glyphs_.emplace(codepoint, FindGlyph(codepoint)).first->second;
}

int Font::UnscaledAdvance(int glyph) const {
    if (glyph < 0 || static_cast<size_t>(glyph) >= advances_.size()) return 0;
    int& advance = advances_[static_cast<size_t>(glyph)];
    if (advance == kUnknown) {
        FT_Fixed units = 0;
        // Without scaling the answer is in font units instead of 16.16 fixed-point pixels. A
        // failure is stored as 0 and not tried again.
        const FT_Error failed = FT_Get_Advance(info_->face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &units);
        advance = failed ? 0 : static_cast<int>(std::clamp<FT_Fixed>(units, 0, SHRT_MAX));
    }
    return advance;
}

float Font::Advance(int glyph, float size) const { return static_cast<float>(UnscaledAdvance(glyph)) * Scale(size); }

namespace {

// Gives 0 when the face has no kerning or the lookup fails, and the caller caches that 0 like any
// other answer.
int UnscaledKerning(FT_Face face, int left, int right) {
    FT_Vector kern{0, 0};
    if (!FT_HAS_KERNING(face) ||
        FT_Get_Kerning(face, static_cast<FT_UInt>(left), static_cast<FT_UInt>(right), FT_KERNING_UNSCALED, &kern) != 0)
        return 0;
    return static_cast<int>(std::clamp<FT_Pos>(kern.x, SHRT_MIN + 1, SHRT_MAX));
}

}  // namespace

float Font::Kerning(int left, int right, float size) const {
    if (left < 0 || right < 0 || left >= glyphCount_ || right >= glyphCount_) return 0.0f;
    if (left < kSmallGlyphs && right < kSmallGlyphs) {
        // 256 x 256 entries of two bytes, 128 KB, allocated only when a font is first asked for
        // such a pair. Row left, column right: the pair (3, 5) is at 3 * 256 + 5 = 773.
        if (smallKerning_.empty()) smallKerning_.assign(kSmallGlyphs * kSmallGlyphs, kUnknownPair);
        std::int16_t& kern = smallKerning_[static_cast<size_t>(left * kSmallGlyphs + right)];
        if (kern == kUnknownPair) kern = static_cast<std::int16_t>(UnscaledKerning(info_->face, left, right));
        return static_cast<float>(kern) * Scale(size);
    }
    // The left glyph fills the high 32 bits and the right one the low, so (300, 5) and (5, 300)
    // have different keys.
    const std::uint64_t pair =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) | static_cast<std::uint32_t>(right);
    auto it = kerning_.find(pair);
    if (it == kerning_.end()) it = kerning_.emplace(pair, UnscaledKerning(info_->face, left, right)).first;
    return static_cast<float>(it->second) * Scale(size);
}

float Font::LineWidth(std::string_view utf8, float size) const {
    float width = 0.0f;
    int previous = -1;
    for (size_t i = 0; i < utf8.size();) {
        // NextCodepoint moves i past the character it reads; the loop has no other step.
        const int glyph = GlyphIndex(NextCodepoint(utf8, i));
        if (previous >= 0) width += Kerning(previous, glyph, size);
        width += Advance(glyph, size);
        previous = glyph;
    }
    return width;
}

glm::vec2 Font::Measure(std::string_view utf8, float size, float lineSpacing) const {
    float widest = 0.0f;
    int lines = 0;
    // The <= counts the line after a final break: "a\n" has two lines and an empty text one. Two
    // lines at spacing 1.5 with a line height of 20 measure 20 * (1 + 1.5) = 50.
    for (size_t start = 0; start <= utf8.size(); ++lines) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        widest = std::max(widest, LineWidth(utf8.substr(start, end - start), size));
        start = end + 1;
    }
    return {widest, LineHeight(size) * (1.0f + static_cast<float>(lines - 1) * lineSpacing)};
}

void Font::ReportGlyphFault(int glyph, const std::string& reason) const {
    // One message per font, whichever glyph fails first.
    if (glyphFaultReported_) return;
    glyphFaultReported_ = true;
    Debug::LogError("Font " + name_ + ": glyph " + std::to_string(glyph) + " could not be drawn (" + reason +
                    "); glyphs like it are drawn blank");
}

GlyphBitmap Font::RenderGlyph(int glyph) const {
    if (glyph < 0 || glyph >= glyphCount_) return GlyphBitmap{};
    const FT_Face face = info_->face;
    if (const FT_Error failed = FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE)) {
        ReportGlyphFault(glyph, FreeTypeFault("its outline could not be read", failed));
        return GlyphBitmap{};
    }
    // Refers to the face's glyph slot, which the next load on this face overwrites, so it must be
    // used up within this call.
    FT_Outline& source = face->glyph->outline;
    // A space has no points: it is blank without being a fault.
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || source.n_points == 0) return GlyphBitmap{};
    OutlineReader reader;
    reader.scale = Scale(kSdfEmSize);
    reader.outline.evenOdd = (source.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
    FT_BBox box{};
    // The control box also covers the curves' control points, so no part of the outline lies
    // outside it. Since y is flipped, the top-left corner takes yMax.
    FT_Outline_Get_CBox(&source, &box);
    const FT_Vector topLeft{box.xMin, box.yMax}, bottomRight{box.xMax, box.yMin};
    reader.outline.SetBox(reader.Point(&topLeft), reader.Point(&bottomRight));
    if (const FT_Error failed = FT_Outline_Decompose(&source, &kOutlineSteps, &reader)) {
        ReportGlyphFault(glyph, FreeTypeFault("its outline is malformed", failed));
        return GlyphBitmap{};
    }
    std::string fault;
    // The last value is 128 / 8 = 16 levels per pixel, which brings 128 at the outline down to 0
    // over the 8 pixels of padding.
    const GlyphDistanceField::Style style{kSdfPadding, kOutlineValue, kOutlineValue / static_cast<float>(kSdfPadding)};
    GlyphBitmap bitmap = GlyphDistanceField::Render(reader.outline, style, fault);
    if (!fault.empty()) ReportGlyphFault(glyph, fault);
    return bitmap;
}

}  // namespace engine
