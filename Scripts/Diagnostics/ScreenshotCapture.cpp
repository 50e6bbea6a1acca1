/*
 * Takes a screenshot when P goes down. Start makes sure the folder exists, TakeScreenshot gets an
 * unused name from NextPath for the current second, and the capture's callback logs the outcome.
 */
#include "Scripts/Diagnostics/ScreenshotCapture.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/DateTime.h"
#include "engine/io/FileSystem.h"
#include "engine/render/ScreenCapture.h"

void ScreenshotCapture::Start() {
    if (!engine::FileSystem::DirectoryExists(savePath)) engine::FileSystem::CreateDirectory(savePath);
}

void ScreenshotCapture::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) TakeScreenshot();
}

// The picture is written at the end of the frame; only then is it known
// whether it was saved.
void ScreenshotCapture::TakeScreenshot() {
    const std::string path = NextPath(engine::DateTime::Now().Format("yyyyMMdd_HHmmss"));
    // The path is captured by value because the callback runs after this method's local string is
    // gone.
    engine::ScreenCapture::CaptureScreenshot(path, [path](bool saved) {
        if (saved)
            engine::Debug::Log("スクリーンショットを保存しました: " + path);
        else
            engine::Debug::LogError("Screenshot not saved: " + path);
    });
}

std::string ScreenshotCapture::NextPath(const std::string& stamp) {
    // The count is needed beside the file check, since an earlier shot's file may not be written
    // yet. A new stamp starts again at 1, which adds no suffix.
    shotsInLastStamp_ = stamp == lastStamp_ ? shotsInLastStamp_ + 1 : 1;
    lastStamp_ = stamp;
    for (;; ++shotsInLastStamp_) {
        const std::string suffix = shotsInLastStamp_ == 1 ? "" : "_" + std::to_string(shotsInLastStamp_);
        const std::string path = engine::FileSystem::Combine(savePath, "Screenshot_" + stamp + suffix + ".png");
        if (!engine::FileSystem::Exists(path)) return path;
    }
}
