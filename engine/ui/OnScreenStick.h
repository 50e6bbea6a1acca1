#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A thumbstick for touch screens: a finger that goes down on the stick's
// element (its base, a raycast-target graphic, usually a circle) drags the
// knob (a child pinned at the base's centre) up to movementRange canvas
// units from the centre. The value is the knob's offset over that range,
// within the unit circle, x to the right and y UP (a push away from the
// player is +y), so it reads like a gamepad stick; it returns to (0, 0) when
// the finger lifts or the stick is hidden. Each change is reported to
// onValueChanged. One finger at a time drives it.
class OnScreenStick final : public Behaviour<OnScreenStick>, public PointerHandler {
public:
    OnScreenStick() = default;
    OnScreenStick(const OnScreenStick& other);  // settings and listeners

    RectTransform* knob() const;
    void SetKnob(RectTransform* knob);
    float movementRange() const { return movementRange_; }
    // Canvas units; at least 1.
    void SetMovementRange(float range);

    const glm::vec2& value() const { return value_; }
    bool isHeld() const { return pointerId_ != kNoPointer; }
    UIEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    static constexpr int kNoPointer = -1000;
    void Follow(const glm::vec2& position);
    void Release();
    void Show(const glm::vec2& offset);

    Ref<RectTransform> knob_;
    float movementRange_ = 100.0f;
    glm::vec2 value_{0.0f};
    int pointerId_ = kNoPointer;
    UIEvent<glm::vec2> onValueChanged_;
};

}  // namespace engine
