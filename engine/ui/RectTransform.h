#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// The placement of an interface element inside its parent's rectangle (the
// nearest ancestor's layout; the full screen at the canvas). All fractions
// and offsets run like the screen: x to the right, y downwards.
//
// anchorMin and anchorMax are fractions (0 .. 1) of the parent's rectangle:
// equal anchors pin the element to one point of the parent (a fixed-size
// button); different anchors stretch it with the parent (a bar across the
// top: anchorMin (0, 0), anchorMax (1, 0)). sizeDelta is the element's size
// minus the anchors' span, anchoredPosition the offset of its pivot from the
// anchors' reference point (the anchors' box at the pivot's fraction), both in
// canvas units. pivot is the fraction of the element that sits at that point:
// (0.5, 0.5) its centre, (0, 0) its top-left corner.
//
// An object below a canvas without a RectTransform fills its parent's
// rectangle, so plain objects can group elements.
class RectTransform final : public Behaviour<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;  // settings only

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const glm::vec2& anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(const glm::vec2& anchor) { anchorMax_ = anchor; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(const glm::vec2& pivot) { pivot_ = pivot; }
    void SetAnchoredPosition(const glm::vec2& position) { anchoredPosition_ = position; }
    void SetSizeDelta(const glm::vec2& size) { sizeDelta_ = size; }
    // The largest size, in canvas units, for an element stretched with its
    // parent that should stop growing on a long screen; 0 leaves that axis
    // unbounded. The pivot stays where the anchors put it.
    const glm::vec2& maxSize() const { return maxSize_; }
    void SetMaxSize(const glm::vec2& size) { maxSize_ = size; }
    // The smallest size in density-independent pixels (Screen), so that a
    // touch target stays big enough for a finger on any display; applied
    // after maxSize, around the pivot. 0 leaves that axis free.
    const glm::vec2& minSizeDp() const { return minSizeDp_; }
    void SetMinSizeDp(const glm::vec2& size) { minSizeDp_ = size; }

    // Shorthands. Pinned at one anchor point with its pivot there, size in units.
    void Pin(const glm::vec2& anchorAndPivot, const glm::vec2& offset, const glm::vec2& size);
    // Stretched over the parent less the given margins (canvas units from
    // the parent's left, top, right and bottom edges).
    void Stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);

    // The element's rectangle on the screen, in pixels, top-left origin.
    Rect screenRect() const;
    // The size in canvas units.
    glm::vec2 size() const;
    // The root canvas above (or on) this object; none outside any canvas.
    Canvas* canvas() const;

    // Layout: this element's rectangle inside parent (pixels), scale pixels
    // per canvas unit.
    Rect LayoutIn(const Rect& parent, float scale) const;
    // The screen rectangle of any object of an interface tree: its own
    // layout, its parent's when it has no RectTransform, the screen at the canvas.
    static Rect ScreenRectOf(const GameObject& object);
    // The root canvas above (or on) any object; none outside any canvas.
    static Canvas* CanvasOf(const GameObject& object);

private:
    // The anchored size (pixels) within maxSize and minSizeDp.
    glm::vec2 Bounded(glm::vec2 size, float scale) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 maxSize_{0.0f};
    glm::vec2 minSizeDp_{0.0f};
};

}  // namespace engine
