#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A region of the screen (its element needs a raycast-target graphic; an
// Image with alpha 0 is invisible and still takes fingers) where dragging
// looks around: each move of the finger that went down in it reports its
// movement in pixels times sensitivity, x to the right and y UP (a drag
// upwards looks up), like a mouse's movement. The finger may leave the
// region while dragging. One finger at a time drives it.
class TouchLookArea final : public Behaviour<TouchLookArea>, public PointerHandler {
public:
    TouchLookArea() = default;
    TouchLookArea(const TouchLookArea& other);  // settings and listeners

    float sensitivity() const { return sensitivity_; }
    void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    bool isHeld() const { return pointerId_ != kNoPointer; }
    UIEvent<glm::vec2>& onLook() { return onLook_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override { pointerId_ = kNoPointer; }

private:
    static constexpr int kNoPointer = -1000;

    float sensitivity_ = 1.0f;
    int pointerId_ = kNoPointer;
    UIEvent<glm::vec2> onLook_;
};

}  // namespace engine
