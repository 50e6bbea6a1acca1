#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// A value between minValue and maxValue shown as a bar: the fill rectangle
// is stretched over its parent from the start edge to the value's fraction,
// and the handle (if any) is placed at that fraction. Set from code it is a
// progress bar (a loading bar: SetInteractable(false), so pointers leave
// it alone); interactable, pressing or dragging on it moves the value to the
// pointer. The default target graphic is the handle's.
//
// Build: the slider's object with a background Image; a child "Fill Area"
// stretched over it (inset as wanted) holding the fill (an Image with a
// RectTransform, set with SetFillRect); optionally a "Handle Slide Area"
// with the handle.
class Slider final : public Behaviour<Slider, Selectable> {
public:
    Slider() = default;
    Slider(const Slider& other) = default;  // settings and listeners

    float value() const { return value_; }
    // Clamped to minValue .. maxValue; the listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // A range with max below min is refused.
    void SetRange(float minValue, float maxValue);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* handle);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Graphic* DefaultTargetGraphic() const override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals() const;
    void FollowPointer(const glm::vec2& position);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
