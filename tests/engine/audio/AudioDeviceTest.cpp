/*
 * Covers audio systems that cannot make sound, are shut down or are closed, and an engine that has
 * no audio system. Sources must accept the usual calls in these cases without playing, and a
 * missing device is reported when the system is created, not at each call. Tests that need a
 * source to reach a system add that system to the engine first. The loopback system takes the
 * place of a real device where sound has to be rendered and measured.
 */
#include "AudioTestSupport.h"
#include "Support/LogCapture.h"

using namespace audio_test;
using engine::AudioSource;
using engine::AudioSystem;

// The fixture creates no audio system of its own, so each test decides which kind exists, if any.
class AudioDeviceTest : public ::testing::Test {
protected:
    engine::Engine eng;
    LogCapture capturedLog;
};

TEST_F(AudioDeviceTest, NoDeviceWarnsOnceAndRunsSilently) {
    std::shared_ptr<AudioSystem> audio = AudioSystem::Create("no such audio device");
    EXPECT_TRUE(audio->isSilent());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(engine::Debug::Contains("without sound", engine::LogLevel::Warning));
    eng.AddModule(audio);
    // The expected warning is wiped here, so the check at the end sees just what the calls on the
    // source have logged.
    engine::Debug::Clear();

    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone("tune", 330.0f, 1.0f));
    source->SetLoop(true);
    source->Play();
    // A scaled one-shot, a shot at a point, a volume change and pausing are all tried, since each
    // could reach for a voice that does not exist.
    source->PlayOneShot(source->clip(), 0.5f);
    AudioSource::PlayClipAtPoint(source->clip(), glm::vec3(1, 0, 0));
    source->SetVolume(0.3f);
    source->Pause();
    source->UnPause();
    eng.RunFrames(3);
    EXPECT_FALSE(source->isPlaying());
    // The time stays at 0 even after three frames: without a voice nothing advances.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(audio->voiceCount(), 0);
    EXPECT_TRUE(audio->RenderLoopback(256).empty());
    source->Stop();
    EXPECT_TRUE(engine::Debug::Entries().empty()) << "silence is not reported again";
}

TEST_F(AudioDeviceTest, StreamedMusicOnASilentSystemDoesNothing) {
    std::shared_ptr<AudioSystem> audio = AudioSystem::Create("no such audio device");
    eng.AddModule(audio);
    engine::Debug::Clear();
    auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(engine::AudioClip::Load("Audio/Music/bgm_title", engine::AudioClipLoad::Streamed));
    // Loading does not depend on a working device; a streamed clip is returned even though it
    // cannot be heard.
    ASSERT_NE(music->clip(), nullptr);
    music->SetLoop(true);
    music->Play();
    eng.RunFrames(3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0);
    EXPECT_TRUE(engine::Debug::Entries().empty());
}

TEST_F(AudioDeviceTest, SourcesWithoutAnAudioSystemDoNothing) {
    // No system has been added to the engine, so Play and PlayOneShot have nothing to turn to and
    // must return quietly.
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone("tune", 330.0f, 1.0f));
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    eng.RunFrames(2);
}

TEST_F(AudioDeviceTest, ShutdownStopsPointOneShotsButKeepsSourcesPlaying) {
    std::shared_ptr<AudioSystem> audio = AudioSystem::CreateLoopback(kRate);
    eng.AddModule(audio);
    auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(Tone("tune", 330.0f, 1.0f));
    music->Play();
    AudioSource::PlayClipAtPoint(Tone("step", 880.0f, 1.0f), glm::vec3(1, 0, 0));
    // One voice belongs to the music source and one to the shot at a point, which has no source
    // the test holds.
    ASSERT_EQ(audio->voiceCount(), 2);
    // Shutdown ends the point shot but leaves the system open: the music goes on and the system is
    // not silent. Close, in the next test, ends both.
    audio->Shutdown();
    EXPECT_EQ(audio->voiceCount(), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(audio->isSilent());
}

TEST_F(AudioDeviceTest, CloseStopsEverythingAndLeavesTheSystemSilent) {
    std::shared_ptr<AudioSystem> audio = AudioSystem::CreateLoopback(kRate);
    ASSERT_TRUE(audio->isLoopback());
    eng.AddModule(audio);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone("tune", 330.0f, 1.0f));
    source->Play();
    // Sound is proved to come out before Close, so the silence afterwards cannot be due to a
    // source that never started.
    ASSERT_GT(Rms(audio->RenderLoopback(kRate / 10)), kAudible);
    audio->Close();
    EXPECT_TRUE(audio->isSilent());
    EXPECT_FALSE(source->isPlaying());
    // Playing after Close must not bring a voice back to life.
    source->Play();
    EXPECT_EQ(audio->voiceCount(), 0);
    EXPECT_TRUE(audio->RenderLoopback(256).empty());
}

TEST_F(AudioDeviceTest, LoopbackWithABadRateIsSilentWithAWarning) {
    // A rate of 0 still gives a usable object and not null; it is silent, with the same warning as
    // a missing device.
    std::shared_ptr<AudioSystem> audio = AudioSystem::CreateLoopback(0);
    EXPECT_TRUE(audio->isSilent());
    EXPECT_TRUE(engine::Debug::Contains("without sound", engine::LogLevel::Warning));
}
