#include "engine/ui/internal/UIDrawList.h"

#include <algorithm>

namespace engine {
namespace {

}  // namespace

Color32 UIDrawList::Pack(const glm::vec4& color) {
    return Color32(glm::round(glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f));
}

void UIDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

void UIDrawList::JoinBatch(const std::shared_ptr<Texture2D>& texture) {
    const bool fits = !batches_.empty() && (!texture || !batches_.back().texture || batches_.back().texture == texture);
    if (!fits) batches_.push_back(UIBatch{texture, quadCount(), 0});
    if (texture) batches_.back().texture = texture;
    ++batches_.back().quadCount;
}

void UIDrawList::AddShape(const Rect& rect, const glm::vec4& color, float radius, float softness,
                          const std::shared_ptr<Texture2D>& texture) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.w <= 0.0f) return;
    JoinBatch(texture);
    const glm::vec2 half = rect.size() * 0.5f;
    const glm::vec4 shape(half, std::clamp(radius, 0.0f, std::min(half.x, half.y)), std::max(softness, 0.0f));
    // Room for the antialiased edge and the blur outside the rectangle.
    const Rect quad = rect.Expanded(shape.w * 0.5f + 1.0f);
    const glm::vec2 corners[4] = {quad.min(), {quad.xMax(), quad.y}, quad.max(), {quad.x, quad.yMax()}};
    const Color32 packed = Pack(color);
    const float mode = static_cast<float>(texture ? UIQuadMode::Textured : UIQuadMode::Solid);
    for (const glm::vec2& corner : corners) {
        // Textures have their first row at the bottom.
        const glm::vec2 uv((corner.x - rect.x) / rect.width, 1.0f - (corner.y - rect.y) / rect.height);
        vertices_.push_back(UIVertex{corner, uv, corner - rect.center(), shape, packed, mode});
    }
}

void UIDrawList::AddGlyph(const Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color) {
    if (color.w > 0.0f) AddGlyph(rect, uvMin, uvMax, Pack(color));
}

void UIDrawList::AddGlyph(const Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax, Color32 packed) {
    if (packed.w == 0) return;
    JoinBatch(nullptr);
    const float mode = static_cast<float>(UIQuadMode::Glyph);
    const glm::vec2 corners[4] = {rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) vertices_.push_back(UIVertex{corners[i], uvs[i], glm::vec2(0.0f), glm::vec4(0.0f), packed, mode});
}

}  // namespace engine
