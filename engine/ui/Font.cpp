#include "engine/ui/Font.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/ui/internal/Utf8.h"

namespace engine {
namespace {

constexpr unsigned char kOutlineValue = 128;
constexpr int kUnknown = -1;  // an advance not looked up yet
constexpr std::int16_t kUnknownPair = INT16_MIN;

std::uint64_t NextFontId() {
    static std::uint64_t id = 0;
    return ++id;
}

std::map<std::string, std::shared_ptr<Font>>& LoadedFonts() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

struct Font::FontInfo {
    stbtt_fontinfo info{};
};

Font::Font(std::string name, std::string data)
    : name_(std::move(name)), data_(std::move(data)), info_(std::make_unique<FontInfo>()), id_(NextFontId()) {}

Font::~Font() = default;

bool Font::Init() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
    const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || stbtt_InitFont(&info_->info, bytes, offset) == 0) return false;
    stbtt_GetFontVMetrics(&info_->info, &ascent_, &descent_, &lineGap_);
    fallbackGlyph_ = stbtt_FindGlyphIndex(&info_->info, '?');
    unitScale_ = stbtt_ScaleForMappingEmToPixels(&info_->info, 1.0f);
    asciiGlyphs_.resize(128);
    for (char32_t c = 0; c < 128; ++c) asciiGlyphs_[c] = FindGlyph(c);
    advances_.assign(static_cast<size_t>(std::max(info_->info.numGlyphs, 0)), kUnknown);
    return true;
}

std::shared_ptr<Font> Font::FromFile(const std::string& filePath) {
    std::optional<std::string> data = FileSystem::ReadAllText(filePath);
    if (!data) {
        Debug::LogError("Font not found: " + filePath);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(filePath.substr(filePath.find_last_of('/') + 1), std::move(*data)));
    if (!font->Init()) {
        Debug::LogError("Not a TrueType font: " + filePath);
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& resourcePath) {
    auto& fonts = LoadedFonts();
    if (auto it = fonts.find(resourcePath); it != fonts.end()) return it->second;
    std::shared_ptr<Font> font = FromFile(FileSystem::Combine(Resources::Root(), resourcePath + ".ttf"));
    if (font) fonts[resourcePath] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load("Fonts/DejaVuSans"); }
std::shared_ptr<Font> Font::DefaultBold() { return Load("Fonts/DejaVuSans-Bold"); }

float Font::Scale(float size) const { return size * unitScale_; }

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(-descent_) * Scale(size); }
float Font::LineHeight(float size) const { return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size); }

int Font::FindGlyph(char32_t codepoint) const {
    const int glyph = stbtt_FindGlyphIndex(&info_->info, static_cast<int>(codepoint));
    return glyph != 0 ? glyph : fallbackGlyph_;
}

int Font::GlyphIndex(char32_t codepoint) const {
    if (codepoint < asciiGlyphs_.size()) return asciiGlyphs_[codepoint];
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, FindGlyph(codepoint)).first->second;
}

int Font::UnscaledAdvance(int glyph) const {
    if (glyph < 0 || static_cast<size_t>(glyph) >= advances_.size()) return 0;
    int& advance = advances_[static_cast<size_t>(glyph)];
    if (advance == kUnknown) {
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&info_->info, glyph, &advance, &leftBearing);
    }
    return advance;
}

float Font::Advance(int glyph, float size) const { return static_cast<float>(UnscaledAdvance(glyph)) * Scale(size); }

float Font::Kerning(int left, int right, float size) const {
    if (left >= 0 && right >= 0 && left < kSmallGlyphs && right < kSmallGlyphs) {
        if (smallKerning_.empty()) smallKerning_.assign(kSmallGlyphs * kSmallGlyphs, kUnknownPair);
        std::int16_t& kern = smallKerning_[static_cast<size_t>(left * kSmallGlyphs + right)];
        if (kern == kUnknownPair) kern = static_cast<std::int16_t>(stbtt_GetGlyphKernAdvance(&info_->info, left, right));
        return static_cast<float>(kern) * Scale(size);
    }
    const std::uint64_t pair = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) |
                               static_cast<std::uint32_t>(right);
    auto it = kerning_.find(pair);
    if (it == kerning_.end()) it = kerning_.emplace(pair, stbtt_GetGlyphKernAdvance(&info_->info, left, right)).first;
    return static_cast<float>(it->second) * Scale(size);
}

float Font::LineWidth(std::string_view utf8, float size) const {
    float width = 0.0f;
    int previous = -1;
    for (size_t i = 0; i < utf8.size();) {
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
    for (size_t start = 0; start <= utf8.size(); ++lines) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        widest = std::max(widest, LineWidth(utf8.substr(start, end - start), size));
        start = end + 1;
    }
    return {widest, LineHeight(size) * (1.0f + static_cast<float>(lines - 1) * lineSpacing)};
}

GlyphBitmap Font::RenderGlyph(int glyph) const {
    GlyphBitmap bitmap;
    int x = 0, y = 0;
    const float pixelDistanceScale = static_cast<float>(kOutlineValue) / static_cast<float>(kSdfPadding);
    unsigned char* sdf = stbtt_GetGlyphSDF(&info_->info, Scale(kSdfEmSize), glyph, kSdfPadding, kOutlineValue,
                                           pixelDistanceScale, &bitmap.width, &bitmap.height, &x, &y);
    if (!sdf) return GlyphBitmap{};  // blank glyphs (spaces) have no outline
    bitmap.offset = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    bitmap.distance.assign(sdf, sdf + static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    stbtt_FreeSDF(sdf, nullptr);
    return bitmap;
}

}  // namespace engine
