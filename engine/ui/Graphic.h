#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class UIDrawList;

// Something an interface element draws in its rectangle: an image, a text.
// Colours are sRGB with alpha (1 opaque); the tint multiplies the colour
// (buttons use it for their pressed and hovered looks), the canvas groups
// above multiply the alpha. A raycast target receives pointers: an element
// whose graphic is no target lets them through.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;  // settings only

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const glm::vec4& tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    Rect screenRect() const;
    // Pixels per canvas unit of the canvas above; 1 outside any canvas.
    float canvasScale() const;

    // The colour drawn: colour times tint, alpha times groupAlpha.
    glm::vec4 DrawnColor(float groupAlpha) const;

    // Engine internals. Adds the quads for rect (pixels), scale pixels per
    // canvas unit, groupAlpha from the canvas groups above.
    virtual void Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const = 0;
    // Whether point (pixels) lies on the graphic laid out at rect.
    virtual bool Hits(const glm::vec2& point, const Rect& rect, float scale) const { return rect.Contains(point); }

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
