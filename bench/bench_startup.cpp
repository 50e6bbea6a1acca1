// Start-up to the first title frame, as a player meets it: each round starts
// this program again as a fresh process that brings up the game's
// facilities (audio included), builds the title scene and draws one frame;
// the time runs from the spawn to the child's word that the frame is done
// (loading the program and its libraries included, its teardown not).
// Every round starts the game twice, in turn: as it starts now (music
// streamed: nothing decoded) and with the four music tracks decoded whole
// while the title is built, as it used to. Counters give the median and the
// range of each, in milliseconds, and their ratio. Argument 1 draws with
// real GL offscreen; 0 on the null back end.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scenes/GameFacilities.h"
#include "Scenes/Player/SoundManagerTemplate.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kChildFlag = "--startup-child";
constexpr char kReady = '!';

// The child: the game's own start-up up to the end of its first frame.
int RunChild(bool gl, bool decodeMusic) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    engine::WindowSettings window;
    window.headless = !gl;
    window.vsync = false;
    GameFacilities::Start(window, true);
    SceneRegistry::RegisterAll();
    std::vector<std::shared_ptr<engine::AudioClip>> decoded;
    if (decodeMusic)
        decoded =
            SoundManagerTemplate::LoadClips(SoundManagerTemplate::kMusicIndex, engine::AudioClipLoad::Decompressed);
    SceneRegistry::StartIn(SceneNames::kTitleScene);
    eng.Step(1.0f / 60.0f);
    engine::RenderSystem::Current()->WaitForGpu();
    const char ready = kReady;
    if (write(STDOUT_FILENO, &ready, 1) != 1) return 1;
    _exit(0);  // the teardown is not part of start-up
}

// Milliseconds from spawning a child to its word; negative on failure.
double TimeOneStart(bool gl, bool decodeMusic) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = "/proc/self/exe";
    std::string flag = kChildFlag, drawing = gl ? "gl" : "null", music = decodeMusic ? "decoded" : "streamed";
    char* argv[] = {self.data(), flag.data(), drawing.data(), music.data(), nullptr};
    pid_t child = 0;
    const Clock::time_point begin = Clock::now();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char word = 0;
    const bool ready = spawned == 0 && read(pipeEnds[0], &word, 1) == 1 && word == kReady;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    return ready ? ms : -1.0;
}

struct Spread {
    double median = 0.0, low = 0.0, high = 0.0;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0, values.front(), values.back()};
}

void StartupToFirstTitleFrame(benchmark::State& state) {
    const bool gl = state.range(0) == 1;
    setenv("ALSOFT_DRIVERS", "null", 0);  // a silent device: no sound card's latency in the figure
    if (gl) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<double> streamed, decoded;
    for (auto _ : state) {
        const double now = TimeOneStart(gl, false);
        const double before = TimeOneStart(gl, true);
        if (now < 0.0 || before < 0.0) {
            state.SkipWithError("the game did not start");
            return;
        }
        streamed.push_back(now);
        decoded.push_back(before);
        state.SetIterationTime(now / 1000.0);
    }
    const Spread s = SpreadOf(streamed), d = SpreadOf(decoded);
    state.counters["streamed_median_ms"] = s.median;
    state.counters["streamed_min_ms"] = s.low;
    state.counters["streamed_max_ms"] = s.high;
    state.counters["decoded_median_ms"] = d.median;
    state.counters["decoded_min_ms"] = d.low;
    state.counters["decoded_max_ms"] = d.high;
    state.counters["decoded_over_streamed"] = d.median / s.median;
}

}  // namespace

BENCHMARK(StartupToFirstTitleFrame)->Arg(0)->Arg(1)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(std::strcmp(argv[2], "gl") == 0, std::strcmp(argv[3], "decoded") == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
