#include <chrono>
#include <memory>

#include "Scenes/Game/GameFacilities.h"
#include "Scenes/Game/GameScenes.h"
#include "Scripts/Game/GameStageContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "game/GameOptions.h"
#include "game/ShotDirector.h"

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
// A screenshot run gives up after this many frames if its screen never settles.
constexpr int kMaxDirectedFrames = 1200;

// Runs a fixed number of frames or until its screen stands, as fast as it can.
bool IsScripted(const GameOptions& options) {
    return options.frames > 0 || !options.show.empty() || !options.screenshot.empty();
}

void StartFacilities(const GameOptions& options) {
    engine::WindowSettings window;
    window.width = options.width;
    window.height = options.height;
    window.headless = options.headless;
    window.glApi = options.glApi;
    window.checkGLErrors = options.developer;
    // Without a wait the driver queues the frames of a scripted run, and
    // their memory, without end.
    window.finishEachFrame = IsScripted(options);
    GameFacilities::Start(window, true);
}

bool ShouldStop(engine::Engine& engine) {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    return engine.quitRequested() || (render && render->windowShouldClose());
}

// Directed offscreen runs: fixed frames until the screen stands (or the
// frame budget runs out), then the screenshot.
void RunDirected(engine::Engine& engine, const GameOptions& options) {
    ShotDirector director(options.show, options.stage);
    const int budget = options.frames > 0 ? options.frames : kMaxDirectedFrames;
    bool settled = false;
    for (int frame = 0; frame < budget && !settled && !ShouldStop(engine); ++frame) {
        engine.Step(kFixedFrame);
        settled = !options.show.empty() && director.Tick();
    }
    if (!options.show.empty() && !settled) engine::Debug::LogWarning("poolhall: the screen did not settle");
    if (!options.screenshot.empty()) {
        engine::ScreenCapture::CaptureScreenshot(options.screenshot);
        engine.Step(kFixedFrame);
    }
}

void RunInteractive(engine::Engine& engine) {
    auto last = std::chrono::steady_clock::now();
    while (!ShouldStop(engine)) {
        const auto now = std::chrono::steady_clock::now();
        const float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Step(delta);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const GameOptions options = GameOptions::Parse(argc, argv, ok);
    if (!ok) return 2;

    engine::Engine engine;
    StartFacilities(options);
    GameScenes::RegisterAll(options.developer);
    if (options.stage > 0) {
        GameStageContext::selectedStageIndex = options.stage;
        GameScenes::StartIn(GameScenes::kGameScene);
    } else {
        GameScenes::StartIn(GameScenes::kTitleScene);
    }

    if (IsScripted(options)) {
        RunDirected(engine, options);
    } else {
        RunInteractive(engine);
    }
    return 0;
}
