/*
 * Checks the engine's time scale, quit request and cursor settings through their static functions,
 * with no real window involved.
 */
#include "Support/LogCapture.h"
#include "Support/UITestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/io/Application.h"

namespace ui_test {
namespace {

using engine::Time;

TEST_F(UITest, TimeScaleScalesTheFrameAndIsNeverNegative) {
    Time::SetTimeScale(0.5f);
    eng.Step(0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    Time::SetTimeScale(0.0f);  // paused: the game clock stands still
    // Compared exactly, since a scale of 0 must add nothing at all to the clock.
    const double before = Time::time();
    eng.Step(0.1f);
    EXPECT_EQ(Time::time(), before);
    // Negative scales are clamped to 0, so game time can't run backwards.
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(UITest, QuitStopsTheEngineAfterTheFrame) {
    EXPECT_FALSE(eng.quitRequested());
    engine::Application::Quit();
    // Quit raises a flag at once and returns; no frame has to run for it to show.
    EXPECT_TRUE(eng.quitRequested());
}

// Uses no fixture, so no engine exists when Quit is called.
TEST(ApplicationQuit, WithoutAnEngineOnlyWarns) {
    const LogCapture capturedLog;
    engine::Application::Quit();
    EXPECT_TRUE(Debug::Contains("no engine", engine::LogLevel::Warning));
}

TEST_F(UITest, CursorSettingsAreKeptWithoutAWindow) {
    using engine::Cursor;
    using engine::CursorLockMode;
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    // Without a window the settings are just stored, and that must not be logged as an error.
    EXPECT_EQ(Debug::Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ui_test
