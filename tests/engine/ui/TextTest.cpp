/*
 * Checks text from font metrics through line breaking and glyph placement to the vertices that a
 * Text component draws. The fixture holds the default font; Lines and InkBox call TextLayout
 * directly, while the component tests build labels on a canvas and read the draw lists after
 * BuildFrame. Expected sizes are taken from the font's own measurements instead of fixed numbers.
 * Glyph quads are larger than the ink by the distance field's padding, so comparisons with a box
 * allow for it.
 */
#include <algorithm>

#include "Support/UITestSupport.h"
#include "engine/io/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"
#include "engine/ui/internal/UIDrawList.h"

namespace ui_test {
namespace {

using engine::Font;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;

class TextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        font = Font::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it.
        ASSERT_NE(font, nullptr);
    }

    std::vector<std::string> Lines(const std::string& text, float width, float size = 40.0f) const {
        std::vector<std::string> lines;
        // A line is a byte range into the text, with the end excluded. The space or line feed at a
        // break belongs to neither neighbour, so it is missing from the strings returned here.
        for (const auto& line : TextLayout::BreakLines(*font, text, size, width))
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        return lines;
    }

    // The box around the glyph quads laid out in rect (the ink and its distance-field padding).
    Rect InkBox(const std::string& text, const Rect& rect, TextAnchor alignment, float size = 40.0f) const {
        // The corners start the wrong way round so that the first glyph replaces both. If no glyph
        // is laid out the width stays negative, which the test for malformed text relies on.
        glm::vec2 low(1e9f), high(-1e9f);
        TextLayout::Arrange(*font, text, rect, TextSettings{size, alignment, true, 1.0f}, engine::GlyphAtlas::Shared(),
                            [&](const Rect& glyph, const engine::AtlasGlyph&) {
                                low = glm::min(low, glyph.min());
                                high = glm::max(high, glyph.max());
                            });
        return Rect::FromMinMax(low, high);
    }

    std::shared_ptr<Font> font;
};

TEST_F(TextTest, FontMetricsScaleWithSize) {
    EXPECT_NEAR(font->LineHeight(80.0f), 2.0f * font->LineHeight(40.0f), 1e-3f);
    EXPECT_GT(font->Ascent(40.0f), font->Descent(40.0f));
    EXPECT_NEAR(font->LineWidth("Hello", 80.0f), 2.0f * font->LineWidth("Hello", 40.0f), 1e-2f);
    EXPECT_GT(font->LineWidth("WWW", 40.0f), font->LineWidth("iii", 40.0f));
    EXPECT_EQ(font->LineWidth("", 40.0f), 0.0f);

    const glm::vec2 block = font->Measure("STAGE 3\nlonger second line", 40.0f, 1.5f);
    EXPECT_FLOAT_EQ(block.x, font->LineWidth("longer second line", 40.0f));
    // The spacing of 1.5 applies between lines and not to the block as a whole: two lines take 1 +
    // 1.5 = 2.5 line heights.
    EXPECT_FLOAT_EQ(block.y, font->LineHeight(40.0f) * 2.5f);
    EXPECT_NE(Font::DefaultBold(), nullptr);
    EXPECT_NE(Font::DefaultBold(), font);
    // Comparing the pointers shows that it is the same Font object, not an equal copy.
    EXPECT_EQ(Font::Default(), font);  // loaded once
}

TEST_F(TextTest, UnknownAndMalformedCharactersDoNotBreakLayout) {
    EXPECT_EQ(font->GlyphIndex(0x10FFFD), font->GlyphIndex('?'));
    EXPECT_NE(font->GlyphIndex(U'é'), font->GlyphIndex('?'));
    // The text holds a two-byte lead without its continuation, a three-byte sequence cut short by
    // z and a four-byte lead at the very end, where a decoder must not read on. The bad bytes
    // still take up room, so the line is wider than "abz".
    const std::string broken = "ab\xC3\xE2\x82z\xF0";
    EXPECT_GT(font->LineWidth(broken, 40.0f), font->LineWidth("abz", 40.0f));
    EXPECT_FALSE(InkBox(broken, Rect(0, 0, 500, 100), TextAnchor::UpperLeft).width <= 0.0f);
}

TEST_F(TextTest, MissingFontIsReported) {
    EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
    EXPECT_TRUE(Debug::Contains("Font not found", engine::LogLevel::Error));
    // The licence text exists but is no font, which tests the parser's refusal apart from the
    // missing file above.
    EXPECT_EQ(Font::FromFile(engine::Resources::Root() + "/Fonts/DejaVuFonts-LICENSE.txt"),
              nullptr);
    EXPECT_TRUE(Debug::Contains("Not a TrueType font", engine::LogLevel::Error));
}

TEST_F(TextTest, WrapBreaksAtTheLastSpaceThatFits) {
    // One pixel to either side of the width of "one two" decides whether the second word joins the
    // first line. A width of 0 turns wrapping off.
    const float twoWords = font->LineWidth("one two", 40.0f);
    EXPECT_EQ(Lines("one two three", twoWords + 1.0f), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(Lines("one two three", twoWords - 1.0f), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(Lines("one two three", 0.0f), (std::vector<std::string>{"one two three"}));
    // A word wider than the box keeps a line of its own; hard breaks always break.
    EXPECT_EQ(Lines("a unbreakableword b", font->LineWidth("a b", 40.0f)),
              (std::vector<std::string>{"a", "unbreakableword", "b"}));
    EXPECT_EQ(Lines("first\nsecond", 10000.0f), (std::vector<std::string>{"first", "second"}));
    // Empty text still makes one line, so its block is not without height.
    EXPECT_EQ(Lines("", 100.0f), (std::vector<std::string>{""}));
    for (const auto& line : TextLayout::BreakLines(*font, "one two three", 40.0f, twoWords + 1.0f))
        EXPECT_LE(line.width, twoWords + 1.0f);
}

TEST_F(TextTest, AlignmentPlacesTheInkInTheRectangle) {
    const Rect box(100, 200, 800, 300);
    const std::string text = "Stage Clear";
    const float lineWidth = font->LineWidth(text, 40.0f);
    struct Case {
        TextAnchor alignment;
        float expectedCentreX;  // of the line's advance box
        float verticalFraction;
    };
    // The fraction is the share of the free height above the line: 0 at the top, 0.5 in the middle
    // and 1 at the bottom. The centre across is that of the line's advance width, placed at the
    // left, middle or right of the box.
    for (const Case c : {Case{TextAnchor::UpperLeft, box.x + lineWidth * 0.5f, 0.0f},
                         Case{TextAnchor::MiddleCenter, box.center().x, 0.5f},
                         Case{TextAnchor::LowerRight, box.xMax() - lineWidth * 0.5f, 1.0f},
                         Case{TextAnchor::UpperCenter, box.center().x, 0.0f},
                         Case{TextAnchor::MiddleRight, box.xMax() - lineWidth * 0.5f, 0.5f}}) {
        const Rect ink = InkBox(text, box, c.alignment);
        // Glyph quads hold the distance field's padding around the ink.
        const float padding = static_cast<float>(Font::kSdfPadding) * 40.0f / Font::kSdfEmSize;
        // The ink's centre differs a little from that of the advance width because letters have
        // uneven space at their sides, hence the tolerance of 4 pixels.
        EXPECT_NEAR(ink.center().x, c.expectedCentreX, 4.0f) << static_cast<int>(c.alignment);
        const float lineHeight = font->LineHeight(40.0f);
        const float lineTop = box.y + (box.height - lineHeight) * c.verticalFraction;
        EXPECT_GE(ink.y, lineTop - padding) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.yMax(), lineTop + lineHeight + padding) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextTest, TextComponentDrawsOneQuadPerVisibleGlyphAndItsShadow) {
    engine::Text* label = UIFactory::Label(MakeCanvas(), "Title", "AB CD", 40.0f);
    label->SetShadow({0, 0, 0, 0}, {0, 0});
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().quads, 4);  // the space has no ink
    label->SetShadow({0, 0, 0, 0.5f}, {2, 2});
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().quads, 8);
    const auto& vertices = ui->canvasLists().at(0).vertices();
    // A quad has four vertices, so the four shadow glyphs take 0 to 15, and vertex 16 is the same
    // corner of the same letter in the text itself. The shadow must come first to lie underneath.
    EXPECT_NEAR(vertices[0].position.x - vertices[16].position.x, 2.0f, 1e-4f);  // the shadow first, offset
    // An alpha of 0.5 is 127.5 of 255, rounded up to 128.
    EXPECT_EQ(vertices[0].color.w, 128);
    EXPECT_EQ(vertices[16].color, engine::Color32(245, 247, 255, 255));
}

TEST_F(TextTest, PreferredSizeFollowsWrappingAtTheCurrentWidth) {
    GameObject* canvas = MakeCanvas();
    GameObject* column = UIFactory::Element(canvas, "Column", {0, 0}, {0, 0}, {300, 400});
    engine::Text* label = UIFactory::Label(column, "Body", "the quick brown fox jumps over the lazy dog", 40.0f);
    const float oneLine = font->LineHeight(40.0f);
    // The preferred width is that of the unwrapped text even though the column is 300 wide; the
    // preferred height counts the lines wrapped at that width.
    EXPECT_NEAR(label->preferredWidth(), font->LineWidth(label->text(), 40.0f), 1e-3f);
    const int lines = static_cast<int>(TextLayout::BreakLines(*font, label->text(), 40.0f, 300.0f).size());
    EXPECT_GT(lines, 2);
    EXPECT_NEAR(label->preferredHeight(), oneLine * static_cast<float>(lines), 1e-3f);
    label->SetWrap(false);
    EXPECT_NEAR(label->preferredHeight(), oneLine, 1e-3f);
    // A size of 0 is raised to 1 rather than refused.
    label->SetFontSize(0.0f);
    EXPECT_EQ(label->fontSize(), 1.0f);
}

// The widest line and the height of the lines at a size, wrapped at width (0: no wrapping).
glm::vec2 BlockAt(const Font& font, const std::string& text, float size, float width) {
    // Measuring here with the layout functions checks the label's fitted size from outside,
    // without asking the label itself. The box's height plays no part in the result.
    const auto lines = TextLayout::BreakLines(font, text, size, width);
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return {widest, TextLayout::BlockHeight(font, static_cast<int>(lines.size()), TextSettings{size})};
}

TEST_F(TextTest, ALabelThatShrinksToFitTakesTheLargestSizeThatFitsItsBox) {
    GameObject* canvas = MakeCanvas();
    struct Case {
        const char* text;
        bool wrap;
        glm::vec2 box;
        float size;
    };
    for (const Case c : {Case{"stairs_and_pools_with_rails", false, {388, 150}, 34},  // a map name on its button
                         Case{"POOL HALL", false, {700, 210}, 170},
                         Case{"Wander the tiled halls. Ride the slides. Find the goal.", true, {500, 100}, 44},
                         Case{"STAGE 1", false, {120, 20}, 80}}) {  // bound by the height
        GameObject* box = UIFactory::Element(canvas, c.text, {0, 0}, {100, 100}, c.box);
        engine::Text* label = UIFactory::Label(box, "Text", c.text, c.size);
        label->SetWrap(c.wrap);
        const float fitted = label->fittedFontSize();
        // A label that does not wrap is measured with width 0, so a long name stays on one line
        // and must shrink until that line fits.
        const float width = c.wrap ? c.box.x : 0.0f;
        ASSERT_LT(fitted, c.size) << c.text << ": it overruns at its own size";
        const glm::vec2 block = BlockAt(*font, c.text, fitted, width);
        EXPECT_LE(block.x, c.box.x + 1e-3f) << c.text;
        EXPECT_LE(block.y, c.box.y + 1e-3f) << c.text;
        // The fitted size may fall short of the true limit by less than 2%. If it is 20, for
        // example, the text must overrun the width or the height at 20.4.
        const glm::vec2 larger = BlockAt(*font, c.text, fitted * 1.02f, width);
        EXPECT_TRUE(larger.x > c.box.x || larger.y > c.box.y) << c.text << ": 2% larger no longer fits";

        // Drawn at that size: the glyphs stay inside the box, less the distance-field padding.
        label->SetShadow({0, 0, 0, 0}, {0, 0});
        ui->BuildFrame();
        const float padding = static_cast<float>(Font::kSdfPadding) * fitted / Font::kSdfEmSize;
        // The box starts at 100 because the canvas scale is 1. For the 388-wide box the glyphs
        // must end by 488, plus the padding and one pixel of tolerance.
        for (const auto& vertex : ui->canvasLists().at(0).vertices()) {
            EXPECT_GE(vertex.position.x, 100.0f - padding - 1.0f) << c.text;
            EXPECT_LE(vertex.position.x, 100.0f + c.box.x + padding + 1.0f) << c.text;
        }
        // The cases share one canvas, so this label has to go before the next one is built, or its
        // vertices would be in the list read above.
        box->SetActive(false);
    }
}

TEST_F(TextTest, TextThatFitsKeepsItsSizeAndTheFitFollowsChanges) {
    GameObject* box = UIFactory::Element(MakeCanvas(), "Box", {0, 0}, {0, 0}, {400, 100});
    engine::Text* label = UIFactory::Label(box, "Text", "TITLE", 40.0f);
    label->SetWrap(false);
    EXPECT_EQ(label->fittedFontSize(), 40.0f);
    label->SetText("a caption far too long for its button");
    const float shrunk = label->fittedFontSize();
    EXPECT_LT(shrunk, 40.0f);
    // The label is measured against its parent box, so widening the box alone must bring a larger
    // fit without any call on the label.
    box->GetComponent<RectTransform>()->SetSizeDelta({800, 100});
    EXPECT_GT(label->fittedFontSize(), shrunk) << "a wider box";
    label->SetShrinkToFit(false);
    EXPECT_EQ(label->fittedFontSize(), 40.0f) << "without shrinking it runs past";
    label->SetShrinkToFit(true);
    // Empty text has nothing to overrun, so even with shrinking on again the full size is kept.
    label->SetText("");
    EXPECT_EQ(label->fittedFontSize(), 40.0f);
}

TEST_F(TextTest, TextScalesWithTheCanvas) {
    UISystem::SetHeadlessScreenSize({960.0f, 540.0f});
    UIFactory::Label(MakeCanvas(), "Title", "H", 80.0f)->SetShadow({0, 0, 0, 0}, {0, 0});
    ui->BuildFrame();
    const auto& small = ui->canvasLists().at(0).vertices();
    ASSERT_EQ(small.size(), 4u);
    // Vertices 0 and 2 are opposite corners of the single quad. The height is kept as a number
    // before the second BuildFrame, so the comparison does not depend on what the rebuild does to
    // the list behind the reference.
    const float smallHeight = small[2].position.y - small[0].position.y;
    UISystem::SetHeadlessScreenSize({1920.0f, 1080.0f});
    ui->BuildFrame();
    const auto& large = ui->canvasLists().at(0).vertices();
    EXPECT_NEAR(large[2].position.y - large[0].position.y, 2.0f * smallHeight, 0.05f);
}

}  // namespace
}  // namespace ui_test
