/*
 * Renders real frames offscreen and judges the captured pixels. The tests build a small scene,
 * capture the next frame as a ScreenPicture and measure brightness, the share of a colour or the
 * place of a shape, with margins in place of exact values. SetUp makes the context that everything
 * else needs and skips the test where there is none. The pictures also show that instancing,
 * visibility and window size change only what they should.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "GLScenes.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include "Support/ScreenPicture.h"
#include "engine/render/ScreenCapture.h"

namespace render_test {
namespace {

using engine::Debug;
using engine::LogLevel;

// The weights add up to 1, so the result keeps the 0 to 255 range of the channels.
float Luma(const glm::ivec3& c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

// Standard deviation of the brightness in one pass, as the root of the mean square less the
// squared mean. Half the pixels at 0 and half at 100 give sqrt(5000 - 2500) = 50, a plain frame
// gives 0. The max keeps a rounding error below zero from reaching the root.
float LumaDeviation(const ScreenPicture& image) {
    double sum = 0.0, squares = 0.0;
    const int n = image.width * image.height;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double l = Luma(image.At(x, y));
            sum += l;
            squares += l * l;
        }
    const double mean = sum / n;
    return static_cast<float>(std::sqrt(std::max(0.0, squares / n - mean * mean)));
}

// A GL render system on SDL's offscreen video driver: a real context, no window.
class GLRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        render = InitOffscreenRender(480, 320, "render test");
        ASSERT_NE(render, nullptr);
        // A system that came up headless has no GL context, so the test is skipped, with the log
        // entries as the reason.
        if (render->isHeadless()) {
            std::string reason;
            for (const auto& entry : Debug::Entries()) reason += entry.message + "; ";
            GTEST_SKIP() << "no GL context could be made: " << reason;
        }
    }

    ScreenPicture Capture(const std::string& name) { return CaptureNextFrame(eng, name, 4); }

    engine::Engine eng;
    RenderSystem* render = nullptr;
    LogCapture capturedLog;
};

TEST_F(GLRenderTest, ALitCubeInFrontOfTheMainCameraShowsInTheScreenshot) {
    BuildLitCube();
    const ScreenPicture image = Capture("render_lit_cube.png");
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 320);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    EXPECT_GT(LumaDeviation(image), 10.0f) << "the frame is not blank";

    const glm::ivec3 background = image.At(5, 5);
    const glm::ivec3 centre = image.At(240, 160);
    EXPECT_GT(std::abs(Luma(centre) - Luma(background)), 30.0f) << "the cube covers the centre";
    EXPECT_GT(centre.x, centre.z) << "warm stone under warm light";
    // Its two visible sides face the light differently.
    const float left = Luma(image.At(200, 175)), right = Luma(image.At(285, 175));
    EXPECT_GT(std::abs(left - right), 8.0f);
}

using PoolHallTest = GLRenderTest;

TEST_F(PoolHallTest, HundredsOfTilesTakeAFewDrawsAndLookTheSameDrawnOneByOne) {
    BuildPoolHall(*render);
    const ScreenPicture instanced = Capture("render_pool_hall.png");
    const engine::RenderStats stats = render->Stats();
    ASSERT_GT(instanced.width, 0);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    EXPECT_GT(stats.instances, 150);
    EXPECT_LE(stats.drawCalls, 20);
    EXPECT_GT(LumaDeviation(instanced), 10.0f);

    // Drawing one by one is the reference for the instanced picture. Single bytes may be off by up
    // to 2, and fewer than one byte in a thousand may be off by more, which leaves room for
    // rounding but not for a missing or misplaced tile.
    render->SetInstancing(false);
    const ScreenPicture oneByOne = Capture("render_pool_hall_per_object.png");
    EXPECT_EQ(render->Stats().drawCalls, render->Stats().instances);
    ASSERT_EQ(oneByOne.bytes.size(), instanced.bytes.size());
    int differing = 0;
    for (size_t i = 0; i < instanced.bytes.size(); ++i) differing += std::abs(instanced.bytes[i] - oneByOne.bytes[i]) > 2;
    EXPECT_LT(differing, static_cast<int>(instanced.bytes.size() / 1000)) << "the same picture";
}

// The world is left-handed: looking north (+z), east (+x) is on the right.
TEST_F(GLRenderTest, LookingNorthEastIsRightAndUpIsUp) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    auto red = Material::Create("Unlit", "Red");
    red->SetColor({1, 0, 0, 1});
    auto green = Material::Create("Unlit", "Green");
    green->SetColor({0, 1, 0, 1});
    Add(MeshPrimitives::Sphere(), red, {2.5f, 0, 10});
    Add(MeshPrimitives::Sphere(), green, {0, 2.5f, 10});
    const ScreenPicture image = Capture("render_orientation.png");
    ASSERT_GT(image.width, 0);
    // Sums the positions of the clearly red and clearly green pixels, to be divided by their
    // counts into centres. The asserts that both counts are above zero must come before those
    // divisions. Row 0 is the top of the picture, so up means a small y.
    glm::vec2 redAt(0.0f), greenAt(0.0f);
    int reds = 0, greens = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const glm::ivec3 c = image.At(x, y);
            if (c.x > 200 && c.y < 50) redAt += glm::vec2(x, y), ++reds;
            if (c.y > 200 && c.x < 50) greenAt += glm::vec2(x, y), ++greens;
        }
    ASSERT_GT(reds, 0);
    ASSERT_GT(greens, 0);
    EXPECT_GT(redAt.x / reds, image.width * 0.6f) << "east on the right";
    EXPECT_LT(greenAt.y / greens, image.height * 0.4f) << "up at the top";
}

TEST_F(GLRenderTest, AFloorSeenFromBelowShowsOnlyWhenDoubleSided) {
    // Looks up from under the floor, with 0.01 in z to keep the view off the exact vertical. The
    // first capture shows the background, since the plane's underside is not drawn until the
    // material is double-sided.
    AddCamera({0, -3, 0}, {0, 0, 0.01f});
    auto paint = Material::Create("Standard", "Paint");
    paint->SetColor({1, 1, 1, 1});
    Add(MeshPrimitives::Plane(10, 10), paint, {0, 0, 0});
    AddLight(LightType::Point, {0, -2, 0}, {1, 1, 1}, 1.0f, 8.0f);
    const float background = Luma(Capture("render_floor_below.png").At(240, 160));

    paint->SetDoubleSided(true);
    const float doubleSided = Luma(Capture("render_floor_below_double.png").At(240, 160));
    EXPECT_GT(doubleSided, background + 100.0f) << "lit from below by the light under it";
}

// A wall filling the view, in front of a second one: a visibility draws
// that share of the near wall's pixels, evenly, and the far wall shows
// through the rest (the near wall still hides it where it is drawn).
TEST_F(GLRenderTest, APartlyVisibleMaterialDrawsThatShareOfItsPixelsEvenly) {
    AddCamera({0, 0, -1}, {0, 0, 0});
    auto nearPaint = Material::Create("Unlit", "Red");
    nearPaint->SetColor({1, 0, 0, 1});
    auto farPaint = Material::Create("Unlit", "Green");
    farPaint->SetColor({0, 1, 0, 1});
    Add(MeshPrimitives::Cube(), nearPaint, {0, 0, 0.5f}, {20, 20, 0.1f});
    Add(MeshPrimitives::Cube(), farPaint, {0, 0, 2.0f}, {40, 40, 0.1f});
    for (const float visibility : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
        nearPaint->SetVisibility(visibility);
        const ScreenPicture image = Capture("render_visibility_" + std::to_string(static_cast<int>(visibility * 100)) + ".png");
        ASSERT_EQ(image.width, 480);
        // At visibility 0.75 the 480 * 320 = 153,600 pixels should hold about 115,200 red and
        // 38,400 green ones, within 1,536. The top quarter is counted by itself because the right
        // total could also come from one solid block.
        int red = 0, green = 0, redInTopQuarter = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const glm::ivec3 c = image.At(x, y);
                red += c.x > 200 && c.y < 50;
                green += c.y > 200 && c.x < 50;
                redInTopQuarter += y < image.height / 4 && c.x > 200 && c.y < 50;
            }
        const float pixels = static_cast<float>(image.width * image.height);
        EXPECT_NEAR(red / pixels, visibility, 0.01f) << "visibility " << visibility;
        EXPECT_NEAR(green / pixels, 1.0f - visibility, 0.01f) << "visibility " << visibility;
        EXPECT_NEAR(redInTopQuarter / (pixels / 4.0f), visibility, 0.01f) << "spread evenly, " << visibility;
    }
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(GLRenderTest, TheFrameFollowsTheWindowSize) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    Add(MeshPrimitives::Sphere(), Material::Create("Unlit", "White"), {0, 0, 0});
    // The new size reaches the render system during the next step, so a frame runs before its
    // width is read.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 400);
    eng.Step(1.0f / 60.0f);
    if (render->width() != 200) GTEST_SKIP() << "this video driver does not resize its surface";
    const ScreenPicture image = Capture("render_resized.png");
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 400);
    EXPECT_NEAR(Camera::main()->aspect(), 0.5f, 1e-6f);
    // A sphere stays round: as wide as it is high on a tall frame.
    int top = -1, bottom = -1, leftmost = 200, rightmost = -1;
    // Finds the box round the white pixels. Rows run downwards, so the first hit sets top and the
    // latest one bottom, while leftmost and rightmost start beyond the opposite edges so that the
    // first hit replaces both. A top still at -1 means that no sphere was seen.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).x > 200) {
                if (top < 0) top = y;
                bottom = y;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    ASSERT_GE(top, 0);
    EXPECT_NEAR(bottom - top, rightmost - leftmost, 3);
}

}  // namespace
}  // namespace render_test
