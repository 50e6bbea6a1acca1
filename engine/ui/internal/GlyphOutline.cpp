/*
 * Flattens path commands into polygons. Each command starts at the pen, adds its points through
 * Add, which enforces the point limit, and leaves the pen at its end point. Curves are sampled at
 * even steps of t, as many as their bend calls for.
 */
#include "engine/ui/internal/GlyphOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far a straight piece may stray from its curve, in pixels.
constexpr float kTolerance = 0.01f;
constexpr int kMaxPieces = 64;

// A bend of 2 gives sqrt(2 / 0.08) = 5 pieces. A straight curve still gets one piece, so its end
// point is added, and a bend that is not finite gets the maximum instead of an undefined cast.
int PiecesFor(float bend) {
    // A piece of a curve whose second derivative is at most bend strays from
    // its chord by at most bend * step² / 8.
    const float pieces = std::ceil(std::sqrt(bend / (8.0f * kTolerance)));
    return std::clamp(std::isfinite(pieces) ? static_cast<int>(pieces) : kMaxPieces, 1, kMaxPieces);
}

}  // namespace

void GlyphOutline::Add(glm::vec2 point) {
    if (tooComplex_) return;
    if (++points_ > kMaxPoints) {
        tooComplex_ = true;
        return;
    }
    // Lets a path that starts without MoveTo still open a contour.
    if (contours_.empty()) contours_.emplace_back();
    contours_.back().push_back(point);
}

void GlyphOutline::MoveTo(glm::vec2 to) {
    // Checked here as well as in Add; otherwise a refused path would go on collecting empty
    // contours.
    if (tooComplex_) return;
    contours_.emplace_back();
    Add(to);
    pen_ = to;
}

void GlyphOutline::LineTo(glm::vec2 to) {
    Add(to);
    pen_ = to;
}

void GlyphOutline::QuadTo(glm::vec2 control, glm::vec2 to) {
    const glm::vec2 from = pen_;
    const int pieces = PiecesFor(2.0f * glm::length(from - 2.0f * control + to));
    // Starts at 1 because t = 0 is the pen's position, left by the command before; the last step
    // lands on the end point.
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const float u = 1.0f - t;
        Add(u * u * from + 2.0f * u * t * control + t * t * to);
    }
    pen_ = to;
}

void GlyphOutline::CubicTo(glm::vec2 control1, glm::vec2 control2, glm::vec2 to) {
    const glm::vec2 from = pen_;
    // A cubic's second derivative runs linearly between its values at the two ends, so the larger
    // of them bounds it throughout.
    const float bend =
        6.0f * std::max(glm::length(from - 2.0f * control1 + control2), glm::length(control1 - 2.0f * control2 + to));
    const int pieces = PiecesFor(bend);
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const float u = 1.0f - t;
        Add(u * u * u * from + 3.0f * u * u * t * control1 + 3.0f * u * t * t * control2 + t * t * t * to);
    }
    pen_ = to;
}

// The box is not worked out from the points. Left unset it has no area, and
// GlyphDistanceField::Render returns an empty bitmap.
void GlyphOutline::SetBox(glm::vec2 low, glm::vec2 high) {
    low_ = low;
    high_ = high;
}

}  // namespace engine
