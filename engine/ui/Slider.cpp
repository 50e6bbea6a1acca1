/*
 * Keeps a value inside a range and mirrors it into the anchors of a fill and a handle rectangle.
 * Changes from code and from pointers meet in Set, which clamps, updates the visuals and then
 * tells the listeners. For a press or drag, FollowPointer first turns the screen position into a
 * fraction of the track, which SetNormalizedValue maps onto the range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The result indexes a glm::vec2, 0 for x and 1 for y, so the same code serves both orientations.
int AxisOf(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

// Screen y grows downwards, so a bar filling upwards starts at the bottom.
bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
}

}  // namespace

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs min not above max, which SetRange ensures by refusing such ranges.
    const float clamped = std::clamp(value, minValue_, maxValue_);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and visuals in place.
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (maxValue < minValue) {
        Debug::LogError("Slider: range " + std::to_string(minValue) + " .. " + std::to_string(maxValue) +
                        " refused (max below min)");
        return;
    }
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Clamps the current value again: 8 in 0 .. 10 becomes 5 when the range shrinks to 0 .. 5, and
    // listeners hear it.
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

Graphic* Slider::DefaultTargetGraphic() const {
    return handleRect_ ? handleRect_->GetComponent<Graphic>() : nullptr;
}

void Slider::UpdateVisuals() const {
    const int axis = AxisOf(direction_);
    const float fraction = normalizedValue();
    // At fraction 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; its moving edge is where
    // the handle goes.
    const float start = IsReversed(direction_) ? 1.0f - fraction : 0.0f;
    const float end = IsReversed(direction_) ? 1.0f : fraction;
    if (fillRect_) {
        glm::vec2 low(0.0f), high(1.0f);
        low[axis] = start;
        high[axis] = end;
        fillRect_->SetAnchors(low, high);
        fillRect_->SetSizeDelta(glm::vec2(0.0f));
        fillRect_->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (handleRect_) {
        glm::vec2 low(0.0f), high(1.0f);
        low[axis] = high[axis] = IsReversed(direction_) ? start : end;
        handleRect_->SetAnchors(low, high);
        glm::vec2 position = handleRect_->anchoredPosition();
        // Only the offset along the track is cleared; one across it is kept.
        position[axis] = 0.0f;
        handleRect_->SetAnchoredPosition(position);
    }
}

void Slider::FollowPointer(const glm::vec2& position) {
    if (!IsInteractable()) return;
    // The parent is measured because it spans the whole track, while the fill itself changes
    // length with the value. With neither rectangle set, the slider's own object serves.
    const RectTransform* track = fillRect_ ? fillRect_.get() : handleRect_.get();
    const Transform* area = track ? track->transform()->parent() : nullptr;
    const Rect rect = RectTransform::ScreenRectOf(area ? *area->gameObject() : *gameObject());
    const int axis = AxisOf(direction_);
    if (rect.size()[axis] <= 0.0f) return;
    // On a track starting at x 100 and 200 wide, a pointer at 150 gives 0.25, which becomes 0.75
    // when reversed; pointers past the ends stop at 0 or 1.
    const float along = std::clamp((position[axis] - rect.position()[axis]) / rect.size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(IsReversed(direction_) ? 1.0f - along : along);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) { FollowPointer(event.position); }

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect_ = map.Remap(fillRect_);
    handleRect_ = map.Remap(handleRect_);
}

}  // namespace engine
