#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Scenes/GameFacilities.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/GameStageContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "game/GameOptions.h"
#include "game/ShotDirector.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kRunError = 1;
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
// frame budget runs out), then the screenshot. False when the screenshot
// asked for was not saved.
bool RunDirected(engine::Engine& engine, const GameOptions& options) {
    ShotDirector director(options.show, options.stage);
    const int budget = options.frames > 0 ? options.frames : kMaxDirectedFrames;
    bool settled = false;
    for (int frame = 0; frame < budget && !settled && !ShouldStop(engine); ++frame) {
        engine.Step(kFixedFrame);
        settled = !options.show.empty() && director.Tick();
    }
    if (!options.show.empty() && !settled) engine::Debug::LogWarning("poolhall: the screen did not settle");
    if (options.screenshot.empty()) return true;
    bool saved = false;
    engine::ScreenCapture::CaptureScreenshot(options.screenshot, [&saved](bool ok) { saved = ok; });
    engine.Step(kFixedFrame);
    return saved;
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
    std::string error;
    const std::optional<GameOptions> options = GameOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "poolhall: %s\n\n%s", error.c_str(), GameOptions::Usage().c_str());
        return kUsageError;
    }
    if (options->help) {
        std::fputs(GameOptions::Usage().c_str(), stdout);
        return 0;
    }

    engine::Engine engine;
    StartFacilities(*options);
    SceneRegistry::RegisterAll(options->developer);
    if (options->stage > 0) {
        GameStageContext::selectedStageIndex = options->stage;
        SceneRegistry::StartIn(SceneNames::kGameScene);
    } else {
        SceneRegistry::StartIn(SceneNames::kTitleScene);
    }

    if (IsScripted(*options)) {
        if (!RunDirected(engine, *options)) {
            std::fprintf(stderr, "poolhall: the screenshot %s was not saved\n", options->screenshot.c_str());
            return kRunError;
        }
    } else {
        RunInteractive(engine);
    }
    return 0;
}
