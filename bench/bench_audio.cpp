// Cost of the audio system's frame: placing every playing voice relative to
// a moving listener (Render) and sweeping finished voices (EndFrame), with
// 8 to 64 sources, through the loopback output.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// 22,050 samples at a rate of 22,050 make one second of sound. The phase moves 0.1 radian per
// sample, so about 351 cycles fit in it, with a peak of 0.3.
std::shared_ptr<engine::AudioClip> Hum() {
    std::vector<float> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.1f * static_cast<float>(i));
    return engine::AudioClip::Create("hum", 1, 22050, samples);
}

void BM_AudioFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine eng;
    auto audio = engine::AudioSystem::CreateLoopback(22050);
    eng.AddModule(audio);
    engine::GameObject* ears = engine::GameObject::Create("Ears");
    ears->AddComponent<engine::AudioListener>();
    const auto clip = Hum();
    for (int i = 0; i < state.range(0); ++i) {
        auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
        // Rows of eight, one unit apart: source 13 lands at x = 5, z = 1, and 64 sources fill an 8
        // x 8 square.
        source->transform()->SetPosition(glm::vec3(static_cast<float>(i % 8), 0.0f, static_cast<float>(i / 8)));
        source->SetSpatialBlend(1.0f);
        // A voice that ran out would be swept by EndFrame and leave later passes less to place, so
        // the short clip has to repeat.
        source->SetLoop(true);
        source->SetClip(clip);
        source->Play();
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.016f;
        // A circle of radius 1 round the origin, about 393 passes to the lap, so the listener's
        // position differs from one pass to the next.
        ears->transform()->SetPosition(glm::vec3(std::sin(t), 0.0f, std::cos(t)));
        audio->Render();
        audio->EndFrame();
    }
    state.counters["voices"] = static_cast<double>(audio->voiceCount());
}
BENCHMARK(BM_AudioFrame)->Arg(8)->Arg(32)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
