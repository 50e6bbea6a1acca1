/*
 * Checks that pressing P writes a time-stamped PNG into the screenshot folder, never over an
 * existing picture, and that a failed write is logged as an error. The tests fix the clock, place
 * a camera with the component, press the key, run a few frames and then look at both the files and
 * the log. One test runs headless to check the failure path; the others need an offscreen GL
 * context, and skip themselves when none can be made.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Support/FullDisk.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"

#include "Scripts/Diagnostics/ScreenshotCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

constexpr float kFrame = 1.0f / 60.0f;
// The month, day, hour, minute and second all differ, so two fields swapped in the file name would
// be noticed.
const engine::DateTime kClock{2025, 1, 2, 3, 4, 5};
const std::string kFirst = "./Assets/Screenshots/Screenshot_20250102_030405.png";
// Japanese for "Saved the screenshot: ". It has to match the component's message exactly, because
// SavedCount finds successes by this prefix.
const std::string kSaved = "スクリーンショットを保存しました: ";

// Runs in a fresh temporary working directory, so the relative screenshot
// folder never lands in the repository, with the clock fixed.
class ScreenshotCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered before the switch, as TearDown has to bring the whole process back here for
        // the tests that follow.
        home = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "screenshot_test_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern holds the real directory
        // name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
        engine::DateTime::SetNowOverride(kClock);
        engine::InputSystem::Init();
    }
    void TearDown() override {
        // The clock override and the working directory outlive the fixture unless they are reset.
        // The directory is left before it is deleted, so the process does not stay in a folder
        // that is gone.
        engine::DateTime::SetNowOverride(std::nullopt);
        fs::current_path(home);
        fs::remove_all(dir);
    }

    void Place() {
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->AddComponent<engine::Camera>();
        eye->AddComponent<ScreenshotCapture>();
        // The first frame lets the component start, which creates the screenshot folder; tests
        // that put a file there themselves need it to exist.
        eng.Step(kFrame);
    }
    void PressP(int heldFrames = 1) {
        engine::InputSystem::SimulateKey(KeyCode::P, true);
        eng.RunFrames(heldFrames, kFrame);
        engine::InputSystem::SimulateKey(KeyCode::P, false);
        eng.RunFrames(2, kFrame);  // the capture is written at the end of the frame
    }
    static int SavedCount() {
        int n = 0;
        for (const engine::LogEntry& entry : engine::Debug::Entries())
            if (entry.level == engine::LogLevel::Info && entry.message.starts_with(kSaved)) ++n;
        return n;
    }
    static bool IsPng(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A missing file reads as an empty string and counts as no PNG. Only the first four
        // signature bytes are compared; the escape ends after 89 because P is not a hex digit.
        const std::string head(std::istreambuf_iterator<char>(in), {});
        return head.starts_with("\x89PNG");
    }

    engine::Engine eng;
    fs::path home;
    fs::path dir;
    LogCapture capturedLog;
};

// Headless nothing can be read back, but the folder and the name are the
// component's own, and the shot that was not written is an error.
TEST_F(ScreenshotCaptureTest, HeadlessKeyPressReportsTheTimeStampedPathAsNotSaved) {
    engine::WindowSettings settings;
    settings.headless = true;
    engine::RenderSystem::Init(settings);
    Place();
    EXPECT_TRUE(fs::is_directory(dir / "Assets" / "Screenshots"));
    PressP(5);
    EXPECT_EQ(SavedCount(), 0);
    EXPECT_TRUE(engine::Debug::Contains("Screenshot not saved: " + kFirst, engine::LogLevel::Error));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 1);  // held for several frames, still one shot
}

TEST_F(ScreenshotCaptureTest, OffscreenShotsInOneSecondAreAllKept) {
    engine::RenderSystem* render = InitOffscreenRender(64, 48);
    ASSERT_NE(render, nullptr);
    if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
    Place();

    PressP();
    // The numbering starts at 2, as the first shot of a second carries no number, and it is not
    // needed again once the clock moves on to 6.
    PressP();  // the same second: numbered after the time
    PressP();
    engine::DateTime later = kClock;
    later.second = 6;
    engine::DateTime::SetNowOverride(later);
    PressP();
    const fs::path folder = dir / "Assets" / "Screenshots";
    for (const char* name : {"Screenshot_20250102_030405.png", "Screenshot_20250102_030405_2.png",
                             "Screenshot_20250102_030405_3.png", "Screenshot_20250102_030406.png"})
        EXPECT_TRUE(IsPng(folder / name)) << name;
    // Counting the entries shows that no temporary file is left beside the four pictures.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
    EXPECT_EQ(SavedCount(), 4);
    EXPECT_TRUE(engine::Debug::Contains(kSaved + "./Assets/Screenshots/Screenshot_20250102_030405_2.png",
                                        engine::LogLevel::Info));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

// A name already in the folder (from an earlier run) is not taken either.
TEST_F(ScreenshotCaptureTest, AShotKeepsAPictureOfTheSameSecondFromBefore) {
    engine::RenderSystem* render = InitOffscreenRender(64, 48);
    ASSERT_NE(render, nullptr);
    if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
    Place();
    // The relative path works because SetUp changed into the temporary directory, and Place has to
    // come first because a file stream does not create folders.
    std::ofstream(kFirst) << "earlier run";
    PressP();
    EXPECT_TRUE(IsPng(dir / "Assets/Screenshots/Screenshot_20250102_030405_2.png"));
    std::ifstream in(kFirst);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier run");
}

TEST_F(ScreenshotCaptureTest, OnAFullDiskTheOldPictureStaysAndTheFailureIsReported) {
    engine::RenderSystem* render = InitOffscreenRender(64, 48);
    ASSERT_NE(render, nullptr);
    if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";
    Place();
    const std::string path = (dir / "shot.png").string();
    std::ofstream(path) << "old picture";
    // An empty optional does not equal false, so the later check fails both when the callback
    // reports success and when it never runs.
    std::optional<bool> saved;
    {
        const FullDisk disk(64);
        engine::ScreenCapture::CaptureScreenshot(path, [&](bool ok) { saved = ok; });
        // The first capture has to be finished while the disk object is still alive; its scope
        // ends before the files are examined.
        eng.Step(kFrame);
        PressP();
    }
    EXPECT_EQ(saved, false);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture");
    EXPECT_TRUE(engine::Debug::Contains("ScreenCapture: could not write " + path, engine::LogLevel::Error));
    EXPECT_TRUE(engine::Debug::Contains("Screenshot not saved: " + kFirst, engine::LogLevel::Error));
    EXPECT_FALSE(fs::exists(kFirst));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // Assets and shot.png
    EXPECT_EQ(SavedCount(), 0);
}

}  // namespace
