#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// A text label: a UTF-8 string in a TrueType font, aligned in its
// rectangle, wrapped at its width (unless wrapping is off) and free to run
// past the rectangle's bottom. The font size is the em size in canvas units.
// An optional shadow, drawn first, keeps light text readable on any
// background. Without a font of its own it uses Font::Default().
class Text final : public Behaviour<Text, Graphic> {
public:
    Text() = default;
    Text(const Text& other) = default;  // settings only

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The font drawn with: the one set, else the default.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // A shadow colour with alpha 0 (the default) draws none. Offset in canvas
    // units, y down.
    const glm::vec4& shadowColor() const { return shadowColor_; }
    const glm::vec2& shadowOffset() const { return shadowOffset_; }
    void SetShadow(const glm::vec4& color, const glm::vec2& offset) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }

    // The size the text needs, in canvas units: the width on one line per
    // '\n'-separated line, the height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    void Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 32.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    glm::vec4 shadowColor_{0.0f};
    glm::vec2 shadowOffset_{2.0f, 2.0f};
};

}  // namespace engine
