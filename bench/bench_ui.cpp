// CPU cost of laying out a full interface screen and building its draw
// lists: a stage-select screen of about 50 widgets (panel, card, title,
// 24 stage buttons with captions, hints, a progress bar) holding about 500
// glyphs, at 1920 x 1080, headless (no GL). Also the raycast of a click.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// Owns a live engine and one fixed screen. The constructor does all the set-up, so the benchmarks
// time only Build or the raycast.
class StageSelectScreen {
public:
    StageSelectScreen() {
        Debug::SetEcho(false);
        ui_ = UISystem::Init();
        UISystem::SetHeadlessScreenSize({1920.0f, 1080.0f});
        GameObject* canvas = UIFactory::Canvas("Canvas Stage Select");
        GameObject* panel = UIFactory::Panel(canvas, "Stage Select");
        GameObject* card = UIFactory::Card(panel, "Card", {0.5f, 0.5f}, {0, 0}, {1600, 960});
        UIFactory::Label(card, "Title", "SELECT A STAGE", 96.0f)->rectTransform()->Pin({0.5f, 0.0f}, {0, 40}, {1500, 140});
        for (int i = 0; i < 24; ++i) {
            // Six columns and four rows: i = 0 gives (-600, 220), and i = 23 is column 5, row 3,
            // giving (600, 610). Steps of 240 and 130 leave gaps of 20 between buttons of 220 by
            // 110.
            const glm::vec2 offset(-600.0f + static_cast<float>(i % 6) * 240.0f, 220.0f + static_cast<float>(i / 6) * 130.0f);
            UIFactory::Button(card, "Stage " + std::to_string(i + 1), "STAGE " + std::to_string(i + 1), {0.5f, 0.0f},
                              offset, {220, 110});
        }
        const std::string hint = "Tap a stage to dive in. Slides, islands and spiral stairs wait in every hall; "
                                 "find the goal to clear it and unlock the next one.";
        UIFactory::Label(card, "Hint", hint, 36.0f)->rectTransform()->Pin({0.5f, 1.0f}, {0, -130}, {1400, 100});
        UIFactory::Label(card, "Footer", "Back: Escape   Quit: Q   Version 1.0", 30.0f)
            ->rectTransform()->Pin({0.5f, 1.0f}, {0, -40}, {1400, 50});
        UIFactory::ProgressBar(card, "Loading", {0.5f, 1.0f}, {0, -200}, {1200, 30})->SetValue(0.4f);
        // Running this here keeps the first-use glyph work out of the timed loop.
        ui_->BuildFrame();  // fills the glyph atlas
    }

    void Build() { ui_->BuildFrame(); }
    // Reports the last build, so it follows a Build call; the constructor's own build makes it
    // usable at once.
    int quads() const { return ui_->stats().quads; }

private:
    // As a member it is constructed before the constructor body calls UISystem::Init, and it lives
    // as long as the screen.
    Engine engine_;
    UISystem* ui_ = nullptr;
};

void BM_BuildStageSelectScreen(benchmark::State& state) {
    StageSelectScreen screen;
    // No widget changes between iterations, so this is the cost of building the same screen again.
    for (auto _ : state) {
        screen.Build();
        benchmark::DoNotOptimize(screen.quads());
    }
    state.counters["quads"] = static_cast<double>(screen.quads());
}
BENCHMARK(BM_BuildStageSelectScreen)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllOverStageSelect(benchmark::State& state) {
    StageSelectScreen screen;
    size_t hits = 0;
    for (auto _ : state) {
        // The point is the centre of the 1920 by 1080 screen. The same widgets are tested each
        // time, so the last count stands for the run.
        hits = EventSystem::RaycastAll({960.0f, 540.0f}).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllOverStageSelect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
