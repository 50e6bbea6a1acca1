/*
 * Drives the real player with simulated keys through a small hand-made hall and checks where it
 * stands, which state it is in and what is heard. The fixture builds the hall first and then
 * spawns the player from its builder; each test then steps the engine in frames of 0.02 s. Sound
 * goes to a loopback that the tests render themselves, so a test that compares sound with movement
 * must render one window per frame. Effects are told apart by giving each a tone of its own and
 * measuring that tone in the mix.
 */
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/Player/SoundManagerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Game/SoundManager.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "Support/LogCapture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using engine::InputSystem;
using engine::KeyCode;
using State = ThirdPersonController::PlayerState;

constexpr int kCs = 4;
constexpr float kStep = 0.02f;  // one physics step per frame
constexpr int kRate = 22050;
constexpr int kWindow = kRate / 50;  // one frame of sound

// An 8 x 10 hall of level-0 floor: a stair at (2, 3) rising North onto a
// level-1 landing (1..3, 4..6) with a slide starting over it and running
// North down to the floor; a pool (5..6, 2..4) whose bottom lies level with
// the floor, so that one walks in and out of its water.
std::shared_ptr<PoolMapData> TestHall() {
    auto map = std::make_shared<PoolMapData>();
    map->width = 8;
    map->height = 10;
    map->cellSize = kCs;
    const size_t cells = 80;
    FillGrids(*map, cells, 0);
    map->tileMap.assign(cells, 1);
    const auto at = [&](int x, int z) { return static_cast<size_t>(x + z * map->width); };
    for (int x = 1; x <= 3; ++x)
        for (int z = 4; z <= 6; ++z) map->levelMap[at(x, z)] = 1;
    map->shapeMap[at(2, 3)] = 1;  // StairNorth
    for (int x = 5; x <= 6; ++x)
        for (int z = 2; z <= 4; ++z) map->tileMap[at(x, z)] = 0;
    WaterAreaData pool;
    pool.minCell = {5, 2};
    pool.maxCell = {6, 4};
    pool.waterLevel = 1;
    pool.waterHeight = 3.0f;
    map->waterAreas.push_back(pool);

    SlideData slide;
    slide.slideName = "Test";
    // Thirteen points one unit apart in z, from (10, 5, 21) over the landing to (10, 2.36, 33).
    // The landing ends at z = 28, so the ride ends above the level-0 floor and the player drops
    // the rest of the way.
    for (int i = 0; i <= 12; ++i) slide.points.push_back({10.0f, 5.0f - 0.22f * i, 21.0f + i});
    map->slides.push_back(slide);
    map->startCell = {2, 1};
    map->goalCell = {7, 9};
    return map;
}

// A running game-like scene: physics, input, cameras and loopback sound;
// the hall built by the real templates; the real player at the start.
class PlayerIntegrationTest : public ::testing::Test {
protected:
    PlayerIntegrationTest() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        InputSystem::Init();
        engine::VirtualCameraSystem::Init();
        audio = engine::AudioSystem::CreateLoopback(kRate);
        eng.AddModule(audio);
    }

    void SetUp() override {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::CameraBrain>();
        camera->AddComponent<engine::AudioListener>();
        stage = std::make_unique<PoolHallStage>(static_cast<float>(kCs));
        stage->Build(TestHall());
        player = PlayerTemplate::SpawnAtStart(stage->builder());
        controller = player->GetComponent<ThirdPersonController>();
    }

    // Teleports the player: the transform is written while the capsule is disabled, and the
    // capsule comes back only once the new position is in place.
    void Place(const glm::vec3& feet) {
        auto* capsule = player->GetComponent<engine::CharacterController>();
        capsule->SetEnabled(false);
        player->transform()->SetPosition(feet);
        capsule->SetEnabled(true);
    }
    // The limit is simulated time, not wall-clock time: 2.6 s allows 130 frames.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return eng.RunUntil(done, static_cast<int>(seconds / kStep), kStep);
    }
    void Hold(KeyCode key, bool down) { InputSystem::SimulateKey(key, down); }
    glm::vec3 Feet() const { return player->transform()->position(); }

    // Declared before the stage, so it is constructed first and still exists when the stage is
    // destroyed.
    engine::Engine eng;
    std::shared_ptr<engine::AudioSystem> audio;
    GameObject* player = nullptr;
    ThirdPersonController* controller = nullptr;
    std::unique_ptr<PoolHallStage> stage;
    LogCapture capturedLog;
};

TEST_F(PlayerIntegrationTest, PlacedAtTheStartItFallsOntoTheStartCell) {
    // The spawn point is the cell index times the cell size, (8, 1.5, 4): the cell's low corner,
    // not its middle at (10, 6), and 1.5 up, which leaves a fall to wait for.
    EXPECT_EQ(Feet(), glm::vec3(2 * kCs, 1.5f, 1 * kCs));
    EXPECT_EQ(stage->builder().playerObject, player);
    ASSERT_TRUE(RunUntil([&] { return controller->Grounded && Feet().y < 0.1f; }, 2.0f));
    EXPECT_NEAR(Feet().x, 2 * kCs, 1e-3f);
}

TEST_F(PlayerIntegrationTest, ClimbsTheStairRidesTheSlideOnEAndWalksOnAtTheEnd) {
    // The middle of cell (2, 1). Walking straight North from here keeps x = 10, which leads
    // through the stair cell and on to the slide's first point.
    Place({10.0f, 0.1f, 6.0f});
    eng.RunFrames(10, kStep);
    ASSERT_TRUE(controller->Grounded);

    Hold(KeyCode::W, true);
    ASSERT_TRUE(RunUntil([&] { return !controller->nearbySliders.empty(); }, 20.0f)) << "z " << Feet().z;
    Hold(KeyCode::W, false);
    EXPECT_NEAR(Feet().y, kCs, 0.2f) << "up the stair on the landing";
    // The landing begins at z = 4 * 4 = 16, so being past it at height 4 means the stair was
    // climbed.
    EXPECT_GT(Feet().z, 16.0f);

    // The key is down for exactly one frame, and one more frame passes before the state is read.
    Hold(KeyCode::E, true);
    eng.Step(kStep);
    Hold(KeyCode::E, false);
    eng.Step(kStep);
    ASSERT_EQ(controller->playerState, State::Sliding);
    // The capsule is off for the length of the ride and must be on again afterwards, or the fall
    // and the walk below could not happen.
    EXPECT_FALSE(controller->_controller->enabled());

    // 13 points at 5 a second: 2.4 s.
    ASSERT_TRUE(RunUntil([&] { return controller->playerState == State::Normal; }, 2.6f));
    EXPECT_GT(Feet().z, 32.0f);
    EXPECT_TRUE(controller->_controller->enabled());
    ASSERT_TRUE(RunUntil([&] { return controller->Grounded && Feet().y < 0.2f; }, 3.0f)) << "y " << Feet().y;

    const glm::vec3 landed = Feet();
    Hold(KeyCode::D, true);
    eng.RunFrames(50, kStep);
    Hold(KeyCode::D, false);
    EXPECT_GT(glm::length(Feet() - landed), 1.0f) << "walking again";
    EXPECT_NEAR(Feet().y, 0.0f, 0.2f);
}

// Distinct tones for the three water effects, another for every other one.
SoundManager* ListeningSoundManager() {
    // These indices and pitches must match the tones the pool test listens for. All four pitches,
    // 5000 Hz included, make whole numbers of cycles in a 441-sample window (600 Hz makes 12), so
    // one tone does not leak into the reading of another.
    const std::map<int, float> hertz = {{5, 600.0f}, {12, 1800.0f}, {13, 3000.0f}};
    GameObject* go = GameObject::Create("SoundManager");
    auto* sfx = go->AddComponent<engine::AudioSource>();
    sfx->SetPlayOnAwake(false);
    auto* manager = go->AddComponent<SoundManager>();
    manager->sfxSource = sfx;
    for (int i = 0; i < 15; ++i) {
        const float f = hertz.contains(i) ? hertz.at(i) : 5000.0f;
        // At 0.04 s a clip lasts about two windows, so its tone dies away well before the next
        // step and each step gives a fresh onset.
        std::vector<float> samples(static_cast<size_t>(0.04f * kRate));
        for (size_t n = 0; n < samples.size(); ++n)
            samples[n] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * f * static_cast<float>(n) / kRate);
        manager->sfxClips.push_back(engine::AudioClip::Create("tone", 1, kRate, samples));
    }
    return manager;
}

float Level(const std::vector<float>& stereo, float hertz) {
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / kRate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        const double s = stereo[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return static_cast<float>(2.0 * std::sqrt(std::max(s1 * s1 + s2 * s2 - k * s1 * s2, 0.0)) / (stereo.size() / 2));
}

TEST_F(PlayerIntegrationTest, WalkingThroughThePoolSplashesStepsAndDripsInOrder) {
    ListeningSoundManager();
    // The pool spans x = 20 to 28 and z = 8 to 20, so walking East along z = 12 gives a dry
    // run-up, crosses the water and comes out on the far floor.
    Place({14.0f, 0.1f, 12.0f});
    eng.RunFrames(10, kStep);
    // Renders a second of sound and drops it, so that nothing begun while the player settled is
    // counted below.
    audio->RenderLoopback(kRate);

    const std::pair<int, float> tones[] = {{5, 600.0f}, {12, 1800.0f}, {13, 3000.0f}};
    std::map<int, bool> sounding;
    std::vector<std::pair<int, int>> onsets;  // (effect, frame)
    Hold(KeyCode::D, true);
    // The 600 frames (12 s) are only a limit: 16.5 units at 2 units a second take a little over 8
    // s.
    for (int frame = 0; frame < 600 && Feet().x < 30.5f; ++frame) {
        eng.Step(kStep);
        const std::vector<float> mix = audio->RenderLoopback(kWindow);
        for (const auto& [index, hz] : tones) {
            const bool now = Level(mix, hz) > 0.03f;
            // Only the change from silent to sounding counts, so a clip heard over several windows
            // is one onset. An effect not met before starts as silent.
            if (now && !sounding[index]) onsets.emplace_back(index, frame);
            sounding[index] = now;
        }
    }
    Hold(KeyCode::D, false);
    ASSERT_GE(Feet().x, 30.5f) << "across the pool and out";
    // Splash, two steps and drips are the least that lets the spacing check below run once; it
    // also keeps front() and back() off an empty list.
    ASSERT_GE(onsets.size(), 4u);
    EXPECT_EQ(onsets.front().first, 5);
    EXPECT_EQ(onsets.back().first, 13);
    int steps = 0;
    for (size_t i = 1; i + 1 < onsets.size(); ++i) {
        EXPECT_EQ(onsets[i].first, 12) << "only steps between the splash and the drips";
        ++steps;
        // The first step follows the splash, not another step, so spacing is measured from the
        // second one on. 0.45 s is 22.5 frames, hence 22 to 24 are accepted.
        if (i > 1) {
            EXPECT_NEAR(onsets[i].second - onsets[i - 1].second, 23, 1) << "one step every 0.45 s";
        }
    }
    // About 9 units of water at 2 units a second.
    EXPECT_GE(steps, 7);
    // 4.5 s in the water at 0.45 s a step makes about 10 steps.
    EXPECT_LE(steps, 11);
}

TEST_F(PlayerIntegrationTest, TheSoundManagerOfTheSceneDataIsHeard) {
    GameObject* go = SoundManagerTemplate::Place();
    eng.Step(kStep);
    auto* sound = go->GetComponent<SoundManager>();
    ASSERT_EQ(SoundManager::Instance, sound);
    const auto rms = [](const std::vector<float>& stereo, int channel) {
        double sum = 0.0;
        for (size_t i = channel; i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
        return static_cast<float>(std::sqrt(sum / (stereo.size() / 2)));
    };
    sound->PlayBGM(1, true);
    const std::vector<float> music = audio->RenderLoopback(kRate / 2);
    EXPECT_GT(rms(music, 0), 0.01f);
    EXPECT_NEAR(rms(music, 0), rms(music, 1), 0.5f * rms(music, 0)) << "music is flat, heard on both sides";
    sound->StopBGM();
    // Renders and drops a tenth of a second after the stop, so that the level measured next is the
    // splash and not the end of the music.
    audio->RenderLoopback(kRate / 10);
    sound->PlaySFX(5);
    const std::vector<float> splash = audio->RenderLoopback(kRate / 4);
    EXPECT_GT(rms(splash, 0), 0.01f);
    EXPECT_GT(rms(splash, 1), 0.01f);
}

}  // namespace
