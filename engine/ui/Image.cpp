/*
 * Draws the image as one shape and tests pointers against its rounded outline, turning canvas
 * units into pixels with scale.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/internal/UIDrawList.h"

namespace engine {

void Image::SetCornerRadius(float radius) { cornerRadius_ = std::max(radius, 0.0f); }

void Image::SetEdgeSoftness(float softness) { edgeSoftness_ = std::max(softness, 0.0f); }

void Image::Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const {
    out.AddShape(rect, DrawnColor(groupAlpha), cornerRadius_ * scale, edgeSoftness_ * scale, texture_);
}

bool Image::Hits(const glm::vec2& point, const Rect& rect, float scale) const {
    if (!rect.Contains(point)) return false;
    const glm::vec2 half = rect.size() * 0.5f;
    // The cap keeps half - radius from going negative. In a 100 by 40 rectangle with radius 10, a
    // point (48, 18) from the centre is (8, 8) beyond: 128 > 100, a miss.
    const float radius = std::min(cornerRadius_ * scale, std::min(half.x, half.y));
    // Inside the rectangle less the radius, or within the radius of its corner.
    const glm::vec2 beyond = glm::max(glm::abs(point - rect.center()) - (half - radius), glm::vec2(0.0f));
    return glm::dot(beyond, beyond) <= radius * radius;
}

}  // namespace engine
