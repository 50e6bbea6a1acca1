#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A filled rectangle: the colour alone, or a texture stretched over the
// rectangle and multiplied by the colour. Corners can be rounded (a radius
// of half the shorter side makes a pill or a circle) and the edge blurred
// (a soft shadow or glow behind another element). Pointers hit the rounded
// shape, not the corners cut away.
class Image final : public Behaviour<Image, Graphic> {
public:
    Image() = default;
    Image(const Image& other) = default;  // settings only

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    // Canvas units; at least 0.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);
    // The width of the blurred edge in canvas units, centred on the edge; 0 crisp.
    float edgeSoftness() const { return edgeSoftness_; }
    void SetEdgeSoftness(float softness);

    void Populate(UIDrawList& out, const Rect& rect, float scale, float groupAlpha) const override;
    bool Hits(const glm::vec2& point, const Rect& rect, float scale) const override;

private:
    std::shared_ptr<Texture2D> texture_;
    float cornerRadius_ = 0.0f;
    float edgeSoftness_ = 0.0f;
};

}  // namespace engine
