/*
 * Renders hand-built square outlines into distance bitmaps and checks the pixel values, the holes
 * and the refusals. A test fills a GlyphOutline, sets its box, passes it to Render with the shared
 * style and reads pixels back through ValueAt. Coordinates are pixels with y growing downwards.
 * Values above 128 lie inside, and a refusal shows as zero width together with a reason in the
 * error string.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/internal/GlyphDistanceField.h"
#include "engine/ui/internal/GlyphOutline.h"

namespace {

using engine::GlyphBitmap;
using engine::GlyphDistanceField;
using engine::GlyphOutline;

// In order: the padding in pixels, the value on the edge itself and the change per pixel of
// distance. The numbers expected below are worked out from these three, so they change with the
// style.
constexpr GlyphDistanceField::Style kStyle{2, 128, 16.0f};

// A square's corners, clockwise or counter-clockwise on screen.
void AddSquare(GlyphOutline& outline, float low, float high, bool clockwise) {
    // Three edges are drawn and the renderer has to close the fourth. Clockwise that is the left
    // edge, the one the probe at (-0.5, 5.5) measures.
    outline.MoveTo({low, low});
    if (clockwise) {
        outline.LineTo({high, low});
        outline.LineTo({high, high});
        outline.LineTo({low, high});
    } else {
        outline.LineTo({low, high});
        outline.LineTo({high, high});
        outline.LineTo({high, low});
    }
}

int ValueAt(const GlyphBitmap& field, glm::vec2 centre) {
    // The centre must lie within the bitmap, padding included. With offset -2, centre (0.5, 0.5)
    // becomes pixel (2, 2), index 2 * 14 + 2 = 30 in a field 14 wide.
    const glm::ivec2 pixel(centre - field.offset - 0.5f);
    return field.distance[static_cast<size_t>(pixel.y * field.width + pixel.x)];
}

TEST(GlyphDistanceFieldTest, ValuesGrowWithTheDistanceInsideAndFallOutside) {
    GlyphOutline square;
    AddSquare(square, 0.0f, 10.0f, true);
    square.SetBox({0.0f, 0.0f}, {10.0f, 10.0f});
    std::string error;
    const GlyphBitmap field = GlyphDistanceField::Render(square, kStyle, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(field.width, 14);
    ASSERT_EQ(field.height, 14);
    EXPECT_EQ(field.offset, glm::vec2(-2.0f));
    struct Probe {
        glm::vec2 centre;
        int value;
    };
    // A value is 128 plus 16 times the signed distance: 4.5 pixels inside gives 128 + 72 = 200,
    // and 2.12 outside gives 128 - 33.9, rounded to 94.
    const Probe probes[] = {
        {{0.5f, 0.5f}, 136},   // half a pixel inside
        {{5.5f, 5.5f}, 200},   // 4.5 pixels inside
        {{-0.5f, 5.5f}, 120},  // half a pixel outside
        {{-1.5f, -1.5f}, 94},  // the padding's corner, 2.12 pixels out
        {{9.5f, 0.5f}, 136},   // the far corner
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(ValueAt(field, probe.centre), probe.value) << probe.centre.x << ", " << probe.centre.y;
}

TEST(GlyphDistanceFieldTest, InnerContoursCutHolesByTheirWinding) {
    struct Case {
        const char* name;
        bool innerClockwise;
        bool evenOdd;
        bool middleInside;
    };
    // In the middle the windings sum to 1 - 1 = 0 for the reversed square, which is a hole, and to
    // 2 for equal winding, which is inside by the non-zero rule but outside by even-odd.
    for (const Case& c :
         {Case{"reversed inner contour", false, false, false}, Case{"same winding, non-zero rule", true, false, true},
          Case{"same winding, even-odd rule", true, true, false}}) {
        GlyphOutline ring;
        AddSquare(ring, 0.0f, 20.0f, true);
        AddSquare(ring, 6.0f, 14.0f, c.innerClockwise);
        ring.evenOdd = c.evenOdd;
        ring.SetBox({0.0f, 0.0f}, {20.0f, 20.0f});
        std::string error;
        const GlyphBitmap field = GlyphDistanceField::Render(ring, kStyle, error);
        EXPECT_EQ(ValueAt(field, {10.5f, 10.5f}) > 128, c.middleInside) << c.name;
        EXPECT_GT(ValueAt(field, {3.5f, 10.5f}), 128) << c.name << ": the ring itself is inside";
    }
}

TEST(GlyphDistanceFieldTest, OutlinesNoGlyphCouldHaveAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        float size;
        size_t extraPoints;
        const char* reason;
    };
    for (const Case& c : {Case{"far too large", 600.0f, 0, "larger than 512 pixels"},
                          Case{"not finite", std::numeric_limits<float>::infinity(), 0, "not finite"},
                          Case{"too many points", 10.0f, GlyphOutline::kMaxPoints, "more than"}}) {
        GlyphOutline outline;
        AddSquare(outline, 0.0f, c.size, true);
        for (size_t i = 0; i < c.extraPoints; ++i) outline.LineTo({1.0f, static_cast<float>(i % 10)});
        outline.SetBox({0.0f, 0.0f}, {c.size, c.size});
        std::string error;
        const GlyphBitmap field = GlyphDistanceField::Render(outline, kStyle, error);
        EXPECT_EQ(field.width, 0) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // An outline without contours also yields zero width, so the empty error is what tells a blank
    // glyph from a refused one.
    GlyphOutline blank;
    std::string error;
    EXPECT_EQ(GlyphDistanceField::Render(blank, kStyle, error).width, 0);
    EXPECT_EQ(error, "") << "a space is no fault";
}

}  // namespace
