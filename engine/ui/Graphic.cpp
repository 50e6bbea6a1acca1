/*
 * Answers layout questions through RectTransform afresh on each call, and mixes the drawn colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::screenRect() const { return RectTransform::ScreenRectOf(*gameObject()); }

float Graphic::canvasScale() const {
    const Canvas* canvas = RectTransform::CanvasOf(*gameObject());
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// The tint scales alpha too: colour alpha 0.8, tint 0.5 and group 0.5 give 0.2.
glm::vec4 Graphic::DrawnColor(float groupAlpha) const {
    glm::vec4 drawn = color_ * tint_;
    drawn.w *= groupAlpha;
    return drawn;
}

}  // namespace engine
