/*
 * Assembles widgets from a few small helpers: Child makes an object with a RectTransform,
 * PinnedChild and StretchedChild place it, and AddImage gives it a coloured face. The public
 * builders put texts, sliders or touch components on top and return either the object or the
 * component that callers go on to set up. Colours and sizes come from the shared style at the
 * moment of building, while arguments such as a positive size or font size win over it.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"

namespace engine {
namespace {

const UIStyle& Style() { return UIStyle::Current(); }

// A null parent is accepted: the object is then created without one.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<RectTransform>();
    return object;
}

GameObject* PinnedChild(GameObject* parent, const std::string& name, const glm::vec2& anchor, const glm::vec2& offset,
                        const glm::vec2& size) {
    GameObject* object = Child(parent, name);
    object->GetComponent<RectTransform>()->Pin(anchor, offset, size);
    return object;
}

// One inset serves all four sides: 5 inside a parent of 1000 x 36 leaves 990 x 26.
GameObject* StretchedChild(GameObject* parent, const std::string& name, float inset = 0.0f) {
    GameObject* object = Child(parent, name);
    object->GetComponent<RectTransform>()->Stretch(inset, inset, inset, inset);
    return object;
}

engine::Image* AddImage(GameObject* object, const glm::vec4& color, float cornerRadius) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

// Both sides must be positive for size to count: (300, 0) gives the whole fallback, not a width of
// 300 with the fallback's height.
glm::vec2 OrDefault(const glm::vec2& size, const glm::vec2& fallback) {
    return size.x > 0.0f && size.y > 0.0f ? size : fallback;
}

}  // namespace

GameObject* UIFactory::Canvas(const std::string& name, int sortingOrder, const glm::vec2& referenceResolution,
                              float match) {
    GameObject* object = GameObject::Create(name);
    // The engine:: prefix is needed because inside UIFactory the plain name Canvas finds the
    // method, not the component; the same goes for Image and Button.
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(referenceResolution);
    canvas->SetMatchWidthOrHeight(match);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// The square reference gives both axes the same length, so either one can be the shorter. With
// shortSide 1080, a window of 720 x 1280 gets units of 720 / 1080, two thirds of a pixel.
GameObject* UIFactory::ShortSideCanvas(const std::string& name, int sortingOrder, float shortSide) {
    GameObject* object = Canvas(name, sortingOrder, glm::vec2(shortSide));
    // Replaces the scale mode that Canvas has just set.
    object->GetComponent<engine::Canvas>()->SetScaleMode(CanvasScaleMode::Expand);
    return object;
}

GameObject* UIFactory::Panel(GameObject* parent, const std::string& name) {
    return Panel(parent, name, Style().screenColor);
}

GameObject* UIFactory::Panel(GameObject* parent, const std::string& name, const glm::vec4& color) {
    GameObject* panel = StretchedChild(parent, name);
    AddImage(panel, color, 0.0f);
    return panel;
}

GameObject* UIFactory::Card(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                            const glm::vec2& offset, const glm::vec2& size) {
    const UIStyle& style = Style();
    GameObject* card = PinnedChild(parent, name, anchor, offset, size);
    // Children draw after their parent, so shadow and face are children
    // drawn before whatever the caller adds.
    GameObject* shadow = StretchedChild(card, "Shadow");
    // Moves the stretched shadow without resizing it; the default (0, 10) lets it show 10 units
    // below the card.
    shadow->GetComponent<RectTransform>()->SetAnchoredPosition(style.shadowOffset);
    engine::Image* shade = AddImage(shadow, style.shadowColor, style.cornerRadius);
    shade->SetEdgeSoftness(style.shadowSoftness);
    // The shadow reaches past the card's edge, where as a target it would catch pointers that are
    // outside the card.
    shade->SetRaycastTarget(false);
    // The returned card object has no graphic of its own: to recolour the box, change the image on
    // this child.
    AddImage(StretchedChild(card, "Background"), style.cardColor, style.cornerRadius);
    return card;
}

engine::Image* UIFactory::Image(GameObject* parent, const std::string& name, const glm::vec4& color,
                                const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size,
                                float cornerRadius) {
    return AddImage(PinnedChild(parent, name, anchor, offset, size), color, cornerRadius);
}

engine::Text* UIFactory::Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                               TextAnchor alignment) {
    const UIStyle& style = Style();
    auto* label = StretchedChild(parent, name)->AddComponent<engine::Text>();
    label->SetText(text);
    // Zero or a negative size means the style's, 40 by default.
    label->SetFontSize(fontSize > 0.0f ? fontSize : style.fontSize);
    label->SetAlignment(alignment);
    label->SetColor(style.textColor);
    label->SetShadow(style.textShadowColor, style.textShadowOffset);
    label->SetShrinkToFit(true);
    return label;
}

engine::Button* UIFactory::Button(GameObject* parent, const std::string& name, const std::string& caption,
                                  const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size) {
    const UIStyle& style = Style();
    GameObject* object = PinnedChild(parent, name, anchor, offset, OrDefault(size, style.buttonSize));
    // The zero leaves the width without a minimum; only the height grows for touch.
    object->GetComponent<RectTransform>()->SetMinSizeDp({0.0f, style.minTouchSizeDp});
    engine::Image* face = AddImage(object, style.buttonColor, style.buttonCornerRadius);
    auto* button = object->AddComponent<engine::Button>();
    button->SetColors(style.buttonTints);
    // The tints act on this image, so it has to exist before the button is set up.
    button->SetTargetGraphic(face);
    // Label brings the centring, shadow and shrink-to-fit; the font and colour it chose are
    // replaced below.
    engine::Text* text = Label(object, "Text", caption, style.buttonFontSize);
    text->SetFont(Font::DefaultBold());
    text->SetColor(style.buttonTextColor);
    // With wrapping off and shrink-to-fit on, a long caption gets smaller instead of breaking into
    // more lines.
    text->SetWrap(false);
    // The face takes the pointer: clicks on the caption are the button's.
    text->SetRaycastTarget(false);
    return button;
}

engine::Slider* UIFactory::ProgressBar(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                                       const glm::vec2& offset, const glm::vec2& size) {
    const UIStyle& style = Style();
    // Settled before anything is built, because the corner radii below are worked out from the
    // final height, not from the size argument, which may be zero.
    const glm::vec2 barSize = OrDefault(size, style.barSize);
    GameObject* object = PinnedChild(parent, name, anchor, offset, barSize);
    AddImage(object, style.barBackColor, barSize.y * 0.5f);
    // The slider works the fill inside this area, so the inset around it stays the same at any
    // value.
    GameObject* area = StretchedChild(object, "Fill Area", style.barInset);
    GameObject* fill = StretchedChild(area, "Fill");
    // The fill is lower than the bar by the inset at top and bottom, so its pill radius is smaller
    // by one inset: with the default style 36 * 0.5 - 5 = 13, inside a back of radius 18.
    AddImage(fill, style.barFillColor, barSize.y * 0.5f - style.barInset)->SetRaycastTarget(false);
    auto* slider = object->AddComponent<engine::Slider>();
    // Transitions are off so that making the slider non-interactable does not change how the bar
    // looks.
    slider->SetTransition(SelectableTransition::None);
    slider->SetInteractable(false);
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

OnScreenStick* UIFactory::Stick(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                                const glm::vec2& offset, float diameter) {
    const UIStyle& style = Style();
    GameObject* base = PinnedChild(parent, name, anchor, offset, glm::vec2(diameter));
    base->GetComponent<RectTransform>()->SetMinSizeDp(glm::vec2(style.minTouchSizeDp));
    AddImage(base, style.touchBaseColor, diameter * 0.5f);
    // Knob and range follow from the diameter: 300 gives a knob 120 across that moves up to 100
    // from the centre. At full push its edge is at 100 + 60 = 160, so it overhangs the base's
    // radius of 150 by 10.
    const float knobSize = diameter * 0.4f;
    engine::Image* knob = UIFactory::Image(base, "Knob", style.touchKnobColor, {0.5f, 0.5f}, {0, 0}, glm::vec2(knobSize),
                                           knobSize * 0.5f);
    // The base takes the pointer, and the stick component sits on the base; a touch on the knob
    // must reach it too.
    knob->SetRaycastTarget(false);
    auto* stick = base->AddComponent<OnScreenStick>();
    stick->SetKnob(knob->rectTransform());
    stick->SetMovementRange(diameter / 3.0f);
    return stick;
}

OnScreenButton* UIFactory::TouchButton(GameObject* parent, const std::string& name, const std::string& caption,
                                       const glm::vec2& anchor, const glm::vec2& offset, float diameter) {
    const UIStyle& style = Style();
    GameObject* object = PinnedChild(parent, name, anchor, offset, glm::vec2(diameter));
    object->GetComponent<RectTransform>()->SetMinSizeDp(glm::vec2(style.minTouchSizeDp));
    AddImage(object, style.touchBaseColor, diameter * 0.5f);
    // Four fifths of a normal button's type, 44 * 0.8 = 35.2 by default, as the round face is
    // narrower. The colour stays the one Label set, textColor rather than buttonTextColor.
    engine::Text* text = Label(object, "Text", caption, style.buttonFontSize * 0.8f);
    text->SetFont(Font::DefaultBold());
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    auto* button = object->AddComponent<OnScreenButton>();
    // The alpha factor is above 1 because the base is nearly clear: 0.18 * 2.5 = 0.45 by default.
    button->SetPressedTint({1.0f, 1.0f, 1.0f, 2.5f});  // a press lights the base up
    return button;
}

GameObject* UIFactory::Element(GameObject* parent, const std::string& name, const glm::vec2& anchor,
                               const glm::vec2& offset, const glm::vec2& size) {
    return PinnedChild(parent, name, anchor, offset, size);
}

}  // namespace engine
