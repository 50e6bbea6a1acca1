/*
 * Checks footstep and landing sounds by measuring what is actually mixed. A loopback audio system
 * renders into a buffer, and the step and landing clips are tones of 600 and 900 hertz, so the
 * level at a frequency tells which clip played. Events are either handed straight to the
 * controller or fired by the walking figure.
 */
#include "PlayerTestSupport.h"
#include "Support/SoundTestSupport.h"

namespace player_test {
namespace {

class FootstepTest : public PlayerTest {
protected:
    // Added in the constructor so that the engine already has its audio module when
    // PlayerTest::SetUp runs.
    FootstepTest() {
        audio = engine::AudioSystem::CreateLoopback(kRate);
        eng.AddModule(audio);
    }
    void SetUp() override {
        PlayerTest::SetUp();
        GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
        controller->FootstepAudioClips = {Tone("step", 600.0f)};
        controller->LandingAudioClip = Tone("land", 900.0f);
        player->transform()->SetPosition({4.0f, 0.0f, 0.0f});  // East of the ears
        Frame();
        // This buffer is thrown away, so that sound from the first frame does not count in a
        // test's own measurement.
        audio->RenderLoopback(kWindow);
    }
    // Building the event by hand lets a test choose the clip weight exactly.
    static engine::AnimationEvent Event(const char* name, float weight) {
        engine::AnimationEvent e;
        e.functionName = name;
        e.animatorClipInfo.weight = weight;
        return e;
    }

    std::shared_ptr<engine::AudioSystem> audio;
};

struct WeightCase {
    const char* event;
    float weight;
    float hertz;
    bool heard;
};

// The limit itself is silent: 0.5 plays nothing and 0.51 is heard.
const WeightCase kWeightCases[] = {
    {"OnFootstep", 0.5f, 600.0f, false}, {"OnFootstep", 0.51f, 600.0f, true}, {"OnFootstep", 1.0f, 600.0f, true},
    {"OnLand", 0.5f, 900.0f, false},     {"OnLand", 0.75f, 900.0f, true},
};

// Named by their values, so that the test names stay the same from build to build.
void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.event << " at " << c.weight; }

class EventWeightTest : public FootstepTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(EventWeightTest, OnlyClipsWeighingMoreThanHalfSoundAtTheCapsule) {
    const WeightCase& c = GetParam();
    controller->OnAnimationEvent(Event(c.event, c.weight));
    const std::vector<float> mix = audio->RenderLoopback(kWindow);
    const float right = ToneLevel(mix, c.hertz, 1);
    const float left = ToneLevel(mix, c.hertz, 0);
    EXPECT_EQ(right > kHeard * 0.2f, c.heard) << right;
    // The sides are compared only when something played, because in silence the ratio means
    // nothing.
    if (c.heard) {
        EXPECT_GT(right, left * 2.0f) << "played at the character, East of the listener";
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, EventWeightTest, ::testing::ValuesIn(kWeightCases));

TEST_F(FootstepTest, NoFootstepClipsPlayNothing) {
    controller->FootstepAudioClips.clear();
    const int voices = audio->voiceCount();
    controller->OnAnimationEvent(Event("OnFootstep", 1.0f));
    // Counting voices also catches one that was started but cannot be heard.
    EXPECT_EQ(audio->voiceCount(), voices);
}

TEST_F(FootstepTest, WalkingFiguresFireFootstepsThatAreHeard) {
    inputs->move = {0.0f, 1.0f};
    float loudest = 0.0f;
    // No event is handed in here; the steps must come from the animation. The sound is rendered in
    // slices of 1/32 second, 48 of them making 1.5 seconds, and the loudest slice counts because
    // steps are short.
    for (int frame = 0; frame < 48; ++frame) {
        Frame();
        loudest = std::max(loudest, ToneLevel(audio->RenderLoopback(kRate / 32), 600.0f, 1));
    }
    EXPECT_GT(loudest, kHeard * 0.2f);
}

}  // namespace
}  // namespace player_test
