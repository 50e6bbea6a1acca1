#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "GLUIScenes.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include "Support/ScreenPicture.h"
#include "engine/input/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/UIStyle.h"

namespace ui_test {
namespace {

glm::ivec3 Rgb(const glm::vec4& color) { return glm::ivec3(glm::round(glm::vec3(color) * 255.0f)); }

void ExpectColorNear(const glm::ivec3& actual, const glm::ivec3& expected, int tolerance, const char* what) {
    const glm::ivec3 difference = glm::abs(actual - expected);
    EXPECT_LE(std::max({difference.x, difference.y, difference.z}), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The interface drawn by a real GL context on SDL's offscreen driver.
class GLUITest : public ::testing::Test {
protected:
    void SetUp() override {
        render = InitOffscreenRender(WindowSize().x, WindowSize().y, "ui test");
        ASSERT_NE(render, nullptr);
        if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
        ui = UISystem::Init();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.20f, 0.45f, 0.55f, 1.0f});
    }

    virtual glm::ivec2 WindowSize() const { return {960, 540}; }

    ScreenPicture Capture(const std::string& name) { return CaptureNextFrame(eng, name); }

    engine::Engine eng;
    engine::RenderSystem* render = nullptr;
    UISystem* ui = nullptr;
    LogCapture capturedLog;
};

TEST_F(GLUITest, PanelWithTitleButtonAndProgressBar) {
    const engine::UIStyle& style = engine::UIStyle::Current();
    BuildTitlePanel();
    const ScreenPicture picture = Capture("ui_title_panel.png");
    ASSERT_EQ(picture.width, 960);
    ASSERT_EQ(picture.height, 540);
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);

    // The bar: card (x 180 .. 780, y 80 .. 460); bar 500 x 20 px centred at x 480, its bottom 45 px up.
    const float barLeft = 230.0f + style.barInset * 0.5f;
    const float barWidth = 500.0f - style.barInset;
    const int barY = 460 - 45 - 10;
    ExpectColorNear(picture.At(static_cast<int>(barLeft + barWidth * 0.3f), barY), Rgb(style.barFillColor), 6,
                    "bar fill");
    ExpectColorNear(picture.At(static_cast<int>(barLeft + barWidth * 0.58f), barY), Rgb(style.barFillColor), 6,
                    "bar fill near its end");
    const glm::ivec3 unfilled = picture.At(static_cast<int>(barLeft + barWidth * 0.8f), barY);
    EXPECT_LT(unfilled.y, 60) << "past the fill the dark track shows";

    // The badge: card corner (180, 80) plus 20 px, 60 px square.
    ExpectColorNear(picture.At(230, 115), glm::ivec3(255, 220, 0), 6, "badge top");
    ExpectColorNear(picture.At(230, 145), glm::ivec3(220, 40, 40), 6, "badge bottom");

    // The button's face beside its caption.
    ExpectColorNear(picture.At(480 - 100, 80 + 180 + 27), Rgb(style.buttonColor), 6, "button face");

    // The title: bright strokes with antialiased edges on the dark card.
    int bright = 0, edge = 0;
    for (int y = 80 + 30; y < 80 + 120; ++y)
        for (int x = 220; x < 740; ++x) {
            const int level = picture.At(x, y).x;
            bright += level > 200;
            edge += level > 60 && level < 180;
        }
    EXPECT_GT(bright, 2000) << "title text drawn";
    EXPECT_GT(edge, 200) << "title text antialiased";
    EXPECT_LT(bright, 520 * 90 / 2) << "title text is strokes, not a block";
    // The rounded card corner leaves the dimmed background showing.
    EXPECT_LT(picture.At(181, 81).z, picture.At(190, 200).z + 60);
    EXPECT_GT(ui->stats().drawCalls, 0);
}

TEST_F(GLUITest, DebugPanelDrawsOverTheFrame) {
    AddGeneratorPanel();
    eng.Step(1.0f / 60.0f);  // ImGui lays a new window out on its first frame
    const ScreenPicture picture = Capture("ui_debug_panel.png");
    ASSERT_EQ(picture.width, 960);
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
    EXPECT_NE(picture.At(650, 200), picture.At(300, 200)) << "the panel covers its place";
    EXPECT_EQ(picture.At(300, 200), picture.At(300, 400)) << "and nothing else";
}

TEST_F(GLUITest, ImmediateLabelsAndCursorLockWithAWindow) {
    AddPlayerLabel();
    const ScreenPicture picture = Capture("ui_debug_label.png");
    ASSERT_EQ(picture.width, 960);
    int bright = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 500; ++x) bright += picture.At(x, y).x > 200;
    EXPECT_GT(bright, 150);
    EXPECT_EQ(picture.At(700, 300), picture.At(800, 400)) << "nothing else drawn";

    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    // Offscreen windows have no relative mode: the pointer is then hidden and held in the window.
    EXPECT_TRUE(SDL_GetRelativeMouseMode() == SDL_TRUE ||
                Debug::Contains("cannot lock the mouse pointer", engine::LogLevel::Warning));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
}

// A 20:9 phone held sideways: touch controls in the lower corners over the
// game, a fading stage banner at the top.
class GLPhoneTest : public GLUITest {
protected:
    glm::ivec2 WindowSize() const override { return {1200, 540}; }
};

TEST_F(GLPhoneTest, TouchControlsAndAHalfFadedBanner) {
    GameObject* canvas = BuildPhoneControls();
    const float scale = canvas->GetComponent<Canvas>()->scaleFactor();

    const ScreenPicture picture = Capture("ui_phone_controls.png");
    ASSERT_EQ(picture.width, 1200);
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
    const glm::ivec3 background = picture.At(600, 300);
    // The stick's base lightens the game a little; its knob more.
    const glm::vec2 stickCentre(80.0f * scale + 150.0f * scale, 540.0f - 80.0f * scale - 150.0f * scale);
    const glm::ivec3 base = picture.At(static_cast<int>(stickCentre.x - 110.0f * scale), static_cast<int>(stickCentre.y));
    const glm::ivec3 knob = picture.At(static_cast<int>(stickCentre.x), static_cast<int>(stickCentre.y));
    EXPECT_GT(base.x, background.x + 20);
    EXPECT_GT(knob.x, base.x + 40);
    // The half-faded title is dimmer than the full one.
    int fullBright = 0, halfBright = 0, halfMid = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1200; ++x) {
            const int level = picture.At(x, y).x;
            if (x < 600) fullBright += level > 220;
            if (x >= 600) halfBright += level > 220, halfMid += level > 100 && level < 200;
        }
    EXPECT_GT(fullBright, 1000);
    EXPECT_LT(halfBright, fullBright / 10);
    EXPECT_GT(halfMid, fullBright / 2);
}

}  // namespace
}  // namespace ui_test
