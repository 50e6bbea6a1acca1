/*
 * Rasterizes a glyph outline into signed distances, one byte per pixel. Render validates the
 * outline and lays a pixel grid over its padded box, then cuts the contours into segments. Two
 * independent passes use these: one finds how far each pixel centre is from the outline, the other
 * whether it is inside. Render joins them, the second giving the sign, and maps the result to
 * 0..255.
 */
#include "engine/ui/internal/GlyphDistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The order of a and b matters: it gives the direction that the winding count uses.
struct Segment {
    glm::vec2 a;
    glm::vec2 b;
};

// Winding is 1 where the outline runs towards greater y and -1 where it runs back.
struct Crossing {
    float x;
    int winding;
};

// The field's pixels: their count across and down, and where the first
// pixel's corner lies.
struct Grid {
    int width = 0;
    int height = 0;
    glm::vec2 origin{0.0f};

    // Samples lie in the middle of pixels: with the origin at -3, pixel 0 is sampled at -2.5.
    glm::vec2 Centre(int x, int y) const {
        return origin + glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
};

std::vector<Segment> SegmentsOf(const GlyphOutline& outline) {
    std::vector<Segment> segments;
    for (const auto& contour : outline.contours()) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const glm::vec2 a = contour[i];
            // The index wraps, so the last point joins the first and each contour is closed.
            const glm::vec2 b = contour[(i + 1) % contour.size()];
            // Repeated points are dropped because SquaredDistance divides by the squared length,
            // which would be zero.
            if (a != b) segments.push_back({a, b});
        }
    }
    return segments;
}

// Projects the point onto the segment's line and clamps t to 0..1, so that beyond either end the
// distance is measured to that end. Staying squared puts off the square root until the minimum is
// known.
float SquaredDistance(glm::vec2 point, const Segment& segment) {
    const glm::vec2 along = segment.b - segment.a;
    const float t = std::clamp(glm::dot(point - segment.a, along) / glm::dot(along, along), 0.0f, 1.0f);
    const glm::vec2 nearest = segment.a + t * along;
    return glm::dot(point - nearest, point - nearest);
}

// The least squared distance from each pixel centre to the outline, looked
// at only within reach of each segment: beyond it the value is clamped anyway.
std::vector<float> NearestSquared(const std::vector<Segment>& segments, const Grid& grid, float reach) {
    // Pixels that no segment comes near keep this starting value, which is already far enough to
    // be clamped.
    std::vector<float> nearest(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), reach * reach);
    for (const Segment& segment : segments) {
        const glm::vec2 low = glm::min(segment.a, segment.b) - reach - grid.origin;
        const glm::vec2 high = glm::max(segment.a, segment.b) + reach - grid.origin;
        const int x0 = std::max(static_cast<int>(std::floor(low.x)), 0);
        const int y0 = std::max(static_cast<int>(std::floor(low.y)), 0);
        // The upper bounds are exclusive and cut to the grid, so a segment wholly outside it gives
        // an empty loop.
        const int x1 = std::min(static_cast<int>(std::ceil(high.x)), grid.width);
        const int y1 = std::min(static_cast<int>(std::ceil(high.y)), grid.height);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                float& best =
                    nearest[static_cast<size_t>(y) * static_cast<size_t>(grid.width) + static_cast<size_t>(x)];
                best = std::min(best, SquaredDistance(grid.Centre(x, y), segment));
            }
    }
    return nearest;
}

// Where the row's centre line crosses the outline, left to right, with the
// direction of each crossing.
std::vector<Crossing> CrossingsAt(const std::vector<Segment>& segments, float y) {
    std::vector<Crossing> crossings;
    for (const Segment& s : segments) {
        // Counting y itself on one side only makes a shared vertex count once: at y = 5, a segment
        // from 0 to 5 is skipped and the next, from 5 to 10, is counted. Horizontal segments are
        // skipped too, so the division below is not by zero.
        if ((s.a.y <= y) == (s.b.y <= y)) continue;
        const float x = s.a.x + (y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
        crossings.push_back({x, s.b.y > s.a.y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    return crossings;
}

// Whether each pixel centre is inside the outline, by the winding of the
// outline around it.
std::vector<bool> InsideMask(const std::vector<Segment>& segments, const Grid& grid, bool evenOdd) {
    std::vector<bool> inside(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), false);
    for (int y = 0; y < grid.height; ++y) {
        // All centres of a row have the same y, so column 0 stands for the row.
        const std::vector<Crossing> crossings = CrossingsAt(segments, grid.Centre(0, y).y);
        int winding = 0, passed = 0;
        size_t next = 0;
        for (int x = 0; x < grid.width; ++x) {
            const float centre = grid.Centre(x, y).x;
            // Since the crossings are sorted, next only moves forward along the row. With the
            // origin at 0 and crossings at 2.0 (1) and 5.0 (-1), the centres 2.5, 3.5 and 4.5 are
            // inside.
            for (; next < crossings.size() && crossings[next].x < centre; ++next, ++passed)
                winding += crossings[next].winding;
            // The rules differ where contours overlap: inside two nested contours of the same
            // direction the winding is 2, which is inside by the non-zero rule but outside by
            // even-odd.
            inside[static_cast<size_t>(y) * static_cast<size_t>(grid.width) + static_cast<size_t>(x)] =
                evenOdd ? (passed % 2 == 1) : winding != 0;
        }
    }
    return inside;
}

}  // namespace

GlyphBitmap GlyphDistanceField::Render(const GlyphOutline& outline, const Style& style, std::string& error) {
    if (outline.tooComplex()) {
        error = "the outline has more than " + std::to_string(GlyphOutline::kMaxPoints) + " points";
        return {};
    }
    const glm::vec2 low = glm::floor(outline.low());
    const glm::vec2 high = glm::ceil(outline.high());
    // Has to come before the sides are converted to int, which is undefined for values that are
    // not finite.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) {
        error = "the outline's box is not finite";
        return {};
    }
    // A box without area is a normal blank glyph, so error stays untouched.
    if (low.x >= high.x || low.y >= high.y) return {};
    // Padding counts on both sides: a box 10 wide with padding 4 gives 18 pixels.
    const glm::vec2 side = high - low + 2.0f * static_cast<float>(style.padding);
    if (side.x > kMaxSide || side.y > kMaxSide) {
        error = "the glyph is larger than " + std::to_string(kMaxSide) + " pixels";
        return {};
    }
    const Grid grid{static_cast<int>(side.x), static_cast<int>(side.y), low - static_cast<float>(style.padding)};

    const std::vector<Segment> segments = SegmentsOf(outline);
    // Beyond this distance every value is clamped to 0 or 255.
    const float reach = static_cast<float>(std::max(style.onEdge, 255 - style.onEdge)) / style.perPixel + 1.0f;
    const std::vector<float> nearest = NearestSquared(segments, grid, reach);
    const std::vector<bool> inside = InsideMask(segments, grid, outline.evenOdd);

    GlyphBitmap bitmap;
    bitmap.width = grid.width;
    bitmap.height = grid.height;
    bitmap.offset = grid.origin;
    bitmap.distance.resize(nearest.size());
    for (size_t i = 0; i < nearest.size(); ++i) {
        const float distance = std::sqrt(nearest[i]) * (inside[i] ? 1.0f : -1.0f);
        // With the same style, 2 pixels inside gives 128 + 32 = 160, and 8 inside gives 256,
        // clamped to 255. The clamp must precede the cast, which is undefined for values outside
        // the byte's range.
        const float value = std::clamp(static_cast<float>(style.onEdge) + style.perPixel * distance, 0.0f, 255.0f);
        bitmap.distance[i] = static_cast<unsigned char>(value);
    }
    return bitmap;
}

}  // namespace engine
