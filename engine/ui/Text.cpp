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
    const float width = wrap_ ? screenRect().width / canvasScale() : 0.0f;
    const auto lines = TextLayout::BreakLines(*drawn, text_, fontSize_, width);
    return TextLayout::BlockHeight(*drawn, static_cast<int>(lines.size()),
                                   TextSettings{fontSize_, alignment_, wrap_, lineSpacing_});
}

void Text::Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const {
    const std::shared_ptr<Font> drawn = font();
    if (!drawn || text_.empty()) return;
    const TextSettings settings{fontSize_ * scale, alignment_, wrap_, lineSpacing_};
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
        shadow.w *= DrawnColor(groupAlpha).w;
        emit(shadowOffset_ * scale, shadow);
    }
    emit(glm::vec2(0.0f), DrawnColor(groupAlpha));
}

}  // namespace engine
