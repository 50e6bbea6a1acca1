/*
 * Plays generated tones through audio sources and judges the result by listening to the rendered
 * output as well as by asking the sources. Hear renders a stretch of sound and thereby moves
 * playback on, so it is used both to measure and to let time pass. Loudness is compared with an
 * audible and a silent limit, or as a ratio to an earlier measurement. Engine steps are a separate
 * matter: tests run one where voices are to be cleaned up or a destroyed object is to go.
 */
#include "AudioTestSupport.h"

using namespace audio_test;
using engine::AudioSource;

class AudioSourceTest : public AudioTest {};

TEST_F(AudioSourceTest, LoopingClipKeepsSoundingPastItsLength) {
    AudioSource* music = MakeSource("Music");
    music->SetClip(Tone("loop", 330.0f, 0.25f));
    music->SetLoop(true);
    music->Play();
    // After 0.6 seconds a clip of 0.25 without looping would be long over, so sound in the next
    // stretch must come from a repeat.
    Hear(0.6f);  // more than twice the clip's length
    EXPECT_GT(Rms(StepAndHear(0.1f)), kAudible);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, EffectSoundsOnceThenEndsAndItsVoiceIsFreed) {
    AudioSource* source = MakeSource("Effect");
    source->SetClip(Tone("blip", 660.0f, 0.1f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(Rms(Hear(0.08f)), kAudible);
    // This stretch contains the end of the tone at 0.1 seconds and is thrown away. The next one
    // lies wholly after the end and must be silent.
    Hear(0.1f);
    EXPECT_LT(Rms(Hear(0.1f)), kSilence);
    EXPECT_FALSE(source->isPlaying());
    // The count is read after an engine step, the point at which finished voices are given back.
    eng.Step(0.016f);
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOneShotMixesSeveralClipsOnOneSource) {
    AudioSource* source = MakeSource("Sfx");
    source->PlayOneShot(Tone("low", 440.0f, 0.5f, 0.3f));
    source->PlayOneShot(Tone("high", 990.0f, 0.5f, 0.3f));
    EXPECT_EQ(audio->voiceCount(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    const std::vector<float> mix = Hear(0.2f);
    // The level is measured at each tone's own frequency. Overall loudness would not show that one
    // of the two was missing.
    EXPECT_GT(ToneLevel(mix, 440.0f, kRate), 0.1f);
    EXPECT_GT(ToneLevel(mix, 990.0f, kRate), 0.1f);
}

TEST_F(AudioSourceTest, OneShotVolumeIsSourceVolumeTimesScale) {
    AudioSource* source = MakeSource("Sfx");
    source->PlayOneShot(Tone("full", 440.0f, 0.5f), 1.0f);
    const float full = Rms(Hear(0.2f));
    // The first tone lasts 0.5 seconds and would still be sounding, adding to the second
    // measurement.
    source->Stop();
    source->SetVolume(0.5f);
    source->PlayOneShot(Tone("quarter", 440.0f, 0.5f), 0.5f);
    // Volume 0.5 times scale 0.5 gives 0.25. Using the ratio to the first measurement makes the
    // tone's own loudness drop out.
    EXPECT_NEAR(Rms(Hear(0.2f)) / full, 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, StopSilencesClipAndOneShots) {
    AudioSource* source = MakeSource("Both");
    source->SetClip(Tone("music", 330.0f, 2.0f));
    source->Play();
    source->PlayOneShot(Tone("sfx", 880.0f, 2.0f));
    ASSERT_GT(Rms(Hear(0.1f)), kAudible);
    // A single Stop must end both kinds of sound, although isPlaying reports only on the clip.
    source->Stop();
    EXPECT_LT(Rms(Hear(0.1f)), kSilence);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(Tone("music", 330.0f, 2.0f));
    source->Play();
    Hear(0.5f);
    EXPECT_GT(source->time(), 0.4f);
    source->Play();
    EXPECT_LT(source->time(), 0.05f);
    // The restart takes the place of the running sound; a second voice would mean the clip was
    // playing over itself.
    EXPECT_EQ(audio->voiceCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(Tone("music", 330.0f, 2.0f));
    source->Play();
    Hear(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Rms(Hear(0.3f)), kSilence);
    eng.Step(0.016f);  // a paused voice is not freed as finished
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(Rms(Hear(0.1f)), kAudible);
    // 0.5 seconds before the pause and 0.1 after it make 0.6. Had the 0.3 seconds of pause
    // counted, the time would be 0.9.
    EXPECT_NEAR(source->time(), 0.6f, 0.05f);
}

TEST_F(AudioSourceTest, VolumeChangeReachesThePlayingClip) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(Tone("music", 330.0f, 2.0f));
    source->Play();
    const float full = Rms(Hear(0.2f));
    source->SetVolume(0.5f);
    // The stretch in which the gain is still moving is discarded, so the ratio is taken at the
    // settled level.
    Hear(0.05f);  // the gain glides to its new value
    EXPECT_NEAR(Rms(Hear(0.2f)) / full, 0.5f, 0.03f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSound) {
    AudioSource* disabled = MakeSource("Disabled");
    disabled->SetClip(Tone("a", 330.0f, 2.0f));
    disabled->Play();
    // Disabling acts at once, so it is checked without a step, whereas the destroyed object below
    // is given one first.
    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->isPlaying());

    AudioSource* destroyed = MakeSource("Destroyed");
    destroyed->PlayOneShot(Tone("b", 440.0f, 2.0f));
    engine::Destroy(destroyed->gameObject());
    eng.Step(0.016f);
    EXPECT_EQ(audio->voiceCount(), 0);
    EXPECT_LT(Rms(Hear(0.1f)), kSilence);
}

// The original sits on a template and stays silent, while its copy starts on creation. Nothing
// here switches play-on-awake on, so the test relies on that being the default.
TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipOfAnInstantiatedCopyButNotItsPlayback) {
    engine::GameObject* prefab = engine::GameObject::CreateTemplate("Jukebox");
    auto* original = prefab->AddComponent<AudioSource>();
    original->SetClip(Tone("tune", 330.0f, 2.0f));
    original->SetLoop(true);
    original->SetVolume(0.7f);
    original->SetSpatialBlend(1.0f);

    AudioSource* copy = engine::Instantiate(original, glm::vec3(0, 0, 2), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), original->clip());
    EXPECT_TRUE(copy->loop());
    EXPECT_FLOAT_EQ(copy->volume(), 0.7f);
    EXPECT_FLOAT_EQ(copy->spatialBlend(), 1.0f);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_FALSE(original->isPlaying());
    // The single voice is the copy's; a second would mean the template had started too.
    EXPECT_EQ(audio->voiceCount(), 1);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource* source = MakeSource("Music");
    source->SetClip(Tone("first", 330.0f, 2.0f));
    source->Play();
    source->SetClip(Tone("second", 440.0f, 2.0f));
    // Setting a new clip ends the old sound but does not start the new one; that takes another
    // Play.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Rms(Hear(0.1f)), kSilence);
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndStaysSilent) {
    AudioSource* source = MakeSource("Off");
    source->SetClip(Tone("a", 330.0f, 1.0f));
    // The component itself stays enabled. An inactive game object is enough for the source to
    // count as disabled.
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_TRUE(engine::Debug::Contains("disabled", engine::LogLevel::Warning));
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotWithoutAClipWarns) {
    // A null clip gives one warning on either route, through a source or at a point, and neither
    // takes up a voice.
    MakeSource("Sfx")->PlayOneShot(nullptr);
    AudioSource::PlayClipAtPoint(nullptr, glm::vec3(0.0f));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(audio->voiceCount(), 0);
}
