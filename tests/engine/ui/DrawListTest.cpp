#include "Support/UITestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/internal/UIDrawList.h"

namespace ui_test {
namespace {

using engine::Texture2D;
using engine::UIDrawList;

TEST(UIDrawList, BatchesBreakOnlyWhereTheTextureChanges) {
    const auto icon = Texture2D::Create(2, 2, false, "Icon");
    const auto other = Texture2D::Create(2, 2, false, "Other");
    UIDrawList list;
    const glm::vec4 white(1.0f);
    list.AddShape(Rect(0, 0, 10, 10), white, 0, 0);
    list.AddGlyph(Rect(0, 0, 5, 5), {0, 0}, {1, 1}, white);
    list.AddShape(Rect(0, 0, 10, 10), white, 0, 0, icon);   // joins: untextured quads take any texture
    list.AddShape(Rect(0, 0, 10, 10), white, 0, 0, icon);
    list.AddShape(Rect(0, 0, 10, 10), white, 0, 0, other);  // a new batch
    list.AddShape(Rect(0, 0, 10, 10), white, 0, 0);
    list.AddShape(Rect(0, 0, 0, 10), white, 0, 0);           // empty: skipped
    list.AddShape(Rect(0, 0, 10, 10), glm::vec4(1, 1, 1, 0), 0, 0);  // transparent: skipped
    ASSERT_EQ(list.quadCount(), 6);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture, icon);
    EXPECT_EQ(list.batches()[0].quadCount, 4);
    EXPECT_EQ(list.batches()[1].texture, other);
    EXPECT_EQ(list.batches()[1].firstQuad, 4);
    EXPECT_EQ(list.batches()[1].quadCount, 2);
}

TEST(UIDrawList, ShapesCarryTheirRoundedOutlineAndTextureRowsFromTheBottom) {
    UIDrawList list;
    list.AddShape(Rect(100, 200, 60, 20), glm::vec4(1.0f), 50.0f, 4.0f, Texture2D::White());
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].shape, glm::vec4(30.0f, 10.0f, 10.0f, 4.0f));  // radius clamped to half the height
    // The quad grows past the rectangle for the blurred, antialiased edge.
    EXPECT_EQ(v[0].position, glm::vec2(97.0f, 197.0f));
    EXPECT_EQ(v[0].local, glm::vec2(-33.0f, -13.0f));
    EXPECT_NEAR(v[0].uv.y, 1.15f, 1e-5f);  // the top edge samples the last row
    EXPECT_NEAR(v[2].uv.y, -0.15f, 1e-5f);
}

}  // namespace
}  // namespace ui_test
