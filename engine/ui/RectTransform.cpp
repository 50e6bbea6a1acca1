/*
 * Turns anchors, pivot, offset and size into screen pixels. A query first finds the outermost
 * enabled canvas for its scale, then recurses up the parents to that canvas and lays out each
 * level inside its parent's result on the way back. No rectangle is kept here, so each query walks
 * the ancestors again and sees their current settings.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

Canvas* RootCanvasAbove(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on to the top, so an enabled canvas further up replaces a nested one.
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
    return root;
}

Rect ScreenRectIn(const GameObject& object, const Canvas* root, float scale) {
    if (root && root->gameObject() == &object) return root->pixelRect();
    const Transform* parent = object.transform()->parent();
    // With no root canvas the recursion ends at the object without a parent, which is laid out in
    // the full screen.
    const Rect parentRect = parent ? ScreenRectIn(*parent->gameObject(), root, scale)
                                   : Rect(0.0f, 0.0f, UISystem::ScreenSize().x, UISystem::ScreenSize().y);
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own ? own->LayoutIn(parentRect, scale) : parentRect;
}

}  // namespace

void RectTransform::Pin(const glm::vec2& anchorAndPivot, const glm::vec2& offset, const glm::vec2& size) {
    anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
    anchoredPosition_ = offset;
    sizeDelta_ = size;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    // The pivot's share of each margin moves it; the margins shrink the size.
    sizeDelta_ = glm::vec2(-(left + right), -(top + bottom));
    // With pivot 0.5, left 10 and right 30, the width delta is -40 and the offset 5 - 15 = -10; a
    // parent 200 wide then gives 10 to 170.
    anchoredPosition_ = glm::vec2(left, top) * (1.0f - pivot_) - glm::vec2(right, bottom) * pivot_;
}

glm::vec2 RectTransform::Bounded(glm::vec2 size, float scale) const {
    for (int axis = 0; axis < 2; ++axis)
        if (maxSize_[axis] > 0.0f) size[axis] = std::min(size[axis], maxSize_[axis] * scale);
    // The minimum follows display density, not the canvas scale, and wins over a smaller maximum
    // because it comes last.
    if (minSizeDp_ != glm::vec2(0.0f)) size = glm::max(size, minSizeDp_ * Screen::pixelsPerDp());
    return size;
}

Rect RectTransform::LayoutIn(const Rect& parent, float scale) const {
    const glm::vec2 anchorLow = parent.position() + anchorMin_ * parent.size();
    const glm::vec2 anchorHigh = parent.position() + anchorMax_ * parent.size();
    const glm::vec2 size = Bounded((anchorHigh - anchorLow) + sizeDelta_ * scale, scale);
    // Taken from the anchors' span and not from the bounded size, so bounding shrinks or grows the
    // element around a fixed pivot.
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_ * scale;
    const glm::vec2 topLeft = pivotPoint - size * pivot_;
    return Rect(topLeft.x, topLeft.y, size.x, size.y);
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    const Canvas* root = RootCanvasAbove(object);
    return ScreenRectIn(object, root, root ? root->scaleFactor() : 1.0f);
}

Rect RectTransform::screenRect() const { return ScreenRectOf(*gameObject()); }

glm::vec2 RectTransform::size() const {
    const Canvas* root = canvas();
    return screenRect().size() / (root ? root->scaleFactor() : 1.0f);
}

Canvas* RectTransform::canvas() const { return RootCanvasAbove(*gameObject()); }

Canvas* RectTransform::CanvasOf(const GameObject& object) { return RootCanvasAbove(object); }

}  // namespace engine
