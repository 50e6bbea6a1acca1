#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A glyph's outline as closed polygons, in pixels with y down: curves are
// cut into straight pieces fine enough that the distance field cannot tell
// them from the curve. Built from a font's path commands; a path with more
// points than any real glyph has is marked too complex and stops growing.
class GlyphOutline {
public:
    static constexpr size_t kMaxPoints = 100000;

    void MoveTo(glm::vec2 to);
    void LineTo(glm::vec2 to);
    void QuadTo(glm::vec2 control, glm::vec2 to);
    void CubicTo(glm::vec2 control1, glm::vec2 control2, glm::vec2 to);

    // The box the glyph's drawing covers (its control points' box).
    void SetBox(glm::vec2 low, glm::vec2 high);
    glm::vec2 low() const { return low_; }
    glm::vec2 high() const { return high_; }
    // Whether a point is inside when contours wind around it an odd number
    // of times (otherwise: any non-zero number of times).
    bool evenOdd = false;

    const std::vector<std::vector<glm::vec2>>& contours() const { return contours_; }
    bool tooComplex() const { return tooComplex_; }

private:
    void Add(glm::vec2 point);

    std::vector<std::vector<glm::vec2>> contours_;
    glm::vec2 pen_{0.0f};
    glm::vec2 low_{0.0f};
    glm::vec2 high_{0.0f};
    size_t points_ = 0;
    bool tooComplex_ = false;
};

}  // namespace engine
