#pragma once

#include <cstdint>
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
// background. Without a font of its own it uses Font::Default(). A label
// that shrinks to fit is drawn smaller whenever its text would overrun its
// rectangle at the font size (a long name on a narrow upright phone).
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

    // Off by default: the text keeps its size and may run past its rectangle.
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }
    // The size drawn at in a box (canvas units): the font size, or, when
    // shrinking to fit and the text overruns the box, the largest size at
    // which its widest line lies within the box's width and its lines
    // within its height (at least 1).
    float FittedFontSize(const glm::vec2& box) const;
    // The same in the label's own rectangle.
    float fittedFontSize() const;

    // The size the text needs, in canvas units: the width on one line per
    // '\n'-separated line, the height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    void Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const override;

private:
    struct FitMemo {
        std::string text;
        glm::vec2 box{-1.0f};
        float fontSize = 0.0f;
        bool wrap = false;
        float lineSpacing = 0.0f;
        std::uint64_t fontId = 0;
        float fitted = 0.0f;
    };

    bool Fits(const Font& font, float size, const glm::vec2& box) const;
    float SearchFittingSize(const Font& font, const glm::vec2& box) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 32.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    glm::vec4 shadowColor_{0.0f};
    glm::vec2 shadowOffset_{2.0f, 2.0f};
    bool shrinkToFit_ = false;
    // The last fit found: the search runs only when something it reads changes.
    mutable FitMemo fit_;
};

}  // namespace engine
