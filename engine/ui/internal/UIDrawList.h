#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"

namespace engine {

// How the interface shader fills a quad.
enum class UIQuadMode { Solid = 0, Textured = 1, Glyph = 2 };

// One corner of a quad: screen position in pixels, texture coordinates,
// the position relative to the shape's centre with the shape (half width,
// half height, corner radius, edge softness, all in pixels) for the rounded
// edge, an sRGB colour and the fill mode.
struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec2 local{0.0f};
    glm::vec4 shape{0.0f};
    Color32 color{255, 255, 255, 255};
    float mode = 0.0f;
};

// A run of quads drawn with one call: they share one image texture (none
// when all of them are solid shapes or text; text samples the glyph atlas,
// which every draw binds).
struct UIBatch {
    std::shared_ptr<Texture2D> texture;
    int firstQuad = 0;
    int quadCount = 0;
};

// The quads of one canvas for one frame, in drawing order, grouped into as
// few batches as the textures allow.
class UIDrawList {
public:
    void Clear();

    // A rectangle with rounded corners (radius) and an edge blurred over
    // softness pixels (0: a crisp, antialiased edge), solid or textured.
    void AddShape(const Rect& rect, const glm::vec4& color, float radius, float softness,
                  const std::shared_ptr<Texture2D>& texture = nullptr);
    // A glyph from the atlas: its screen rectangle and atlas coordinates.
    void AddGlyph(const Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec4& color);
    void AddGlyph(const Rect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax, Color32 color);
    static Color32 Pack(const glm::vec4& color);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<UIBatch>& batches() const { return batches_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    void JoinBatch(const std::shared_ptr<Texture2D>& texture);

    std::vector<UIVertex> vertices_;
    std::vector<UIBatch> batches_;
};

}  // namespace engine
