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

void ScreenshotCapture::TakeScreenshot() {
    const std::string stamp = engine::DateTime::Now().Format("yyyyMMdd_HHmmss");
    const std::string path = engine::FileSystem::Combine(savePath, "Screenshot_" + stamp + ".png");
    engine::ScreenCapture::CaptureScreenshot(path);
    engine::Debug::Log("スクリーンショットを保存しました: " + path);
}
