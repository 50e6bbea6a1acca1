/*
 * Tests the sound manager mostly by its audible result: sound is rendered through a loopback
 * device, and the tests look for the tones of the clips in it. The fixture owns an engine with
 * that audio module and one listener. Tests usually place a manager, step the engine once so that
 * its startup has run, and only then play something. The later tests turn to the single shared
 * instance, which has to survive both a second copy and scene changes, and to the clip lists of
 * the real template.
 */
#include <gtest/gtest.h>

#include "Scenes/Player/SoundManagerTemplate.h"
#include "Support/LogCapture.h"
#include "Support/SoundTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace player_test {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        audio = engine::AudioSystem::CreateLoopback(kRate);
        eng.AddModule(audio);
        engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
    }

    engine::Engine eng;
    std::shared_ptr<engine::AudioSystem> audio;
    LogCapture capturedLog;
};

// One row of the index rule: an effect plays only when 0 <= index < effects. With 15 clips, 14 is
// the last that sounds and 15 is already outside; with no clips even 0 is outside.
struct IndexCase {
    const char* name;
    int index;
    int effects;  // clips in the list
    bool heard;
};

const IndexCase kIndexCases[] = {
    {"NegativeIndex", -1, 15, false}, {"IndexEqualToTheLength", 15, 15, false}, {"MissingList", 0, 0, false},
    {"FirstIndex", 0, 15, true},      {"LastIndex", 14, 15, true},
};

class EffectIndexTest : public SoundManagerTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(EffectIndexTest, OnlyIndicesInsideTheListPlayAndNothingIsLogged) {
    const IndexCase& c = GetParam();
    SoundManager* sound = ToneSoundManager("SoundManager", c.effects);
    eng.Step(0.02f);
    // Drops whatever startup logged, so that the empty log checked below speaks for PlaySFX alone.
    engine::Debug::Clear();
    sound->PlaySFX(c.index);
    const std::vector<int> heard = EffectsHeard(*audio);
    EXPECT_EQ(heard, c.heard ? std::vector<int>{c.index} : std::vector<int>{});
    EXPECT_TRUE(engine::Debug::Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, EffectIndexTest, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, EffectsMixOnTheEffectsSource) {
    SoundManager* sound = ToneSoundManager();
    eng.Step(0.02f);
    sound->PlaySFX(5);
    // Nothing is rendered between the two calls, so both effects must sound in the same stretch of
    // audio; a second effect that cut off the first would leave only 12.
    sound->PlaySFX(12);
    EXPECT_EQ(EffectsHeard(*audio), (std::vector<int>{5, 12}));
}

TEST_F(SoundManagerTest, MusicOutOfRangeIsIgnoredAndTheSameIndexStartsAgain) {
    SoundManager* sound = ToneSoundManager();
    eng.Step(0.02f);
    // The values just outside a list of two tracks. The source must stay without a clip too, not
    // merely silent.
    for (int index : {-1, 2}) {
        sound->PlayBGM(index, true);
        EXPECT_FALSE(sound->bgmSource->isPlaying()) << index;
        EXPECT_EQ(sound->bgmSource->clip(), nullptr) << index;
    }
    sound->PlayBGM(1, true);
    EXPECT_TRUE(sound->bgmSource->loop());
    // kRate / 2 samples are half a second of sound, which moves the playback position to about
    // 0.5.
    audio->RenderLoopback(kRate / 2);
    EXPECT_NEAR(sound->bgmSource->time(), 0.5f, 0.05f);
    EXPECT_GT(ToneLevel(audio->RenderLoopback(kWindow), 2000.0f), kHeard);

    // Playback is past half a second by now, so a position below 0.01 can only come from a
    // restart. The loop flag has to follow the new call as well.
    sound->PlayBGM(1, false);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
    EXPECT_FALSE(sound->bgmSource->loop());
    EXPECT_LT(sound->bgmSource->time(), 0.01f) << "from the beginning again";

    sound->StopBGM();
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    sound->SetBGMVolume(0.25f);
    sound->SetSFXVolume(0.75f);
    EXPECT_FLOAT_EQ(sound->bgmSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->sfxSource->volume(), 0.75f);
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItsObjectAndTheFirstStaysRegistered) {
    SoundManager* first = ToneSoundManager("First");
    SoundManager* copy = ToneSoundManager("Copy");
    EXPECT_EQ(SoundManager::Instance, first);
    // A Ref turns false once its object is destroyed, so it can be tested after the step, when a
    // plain pointer would dangle.
    const engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    eng.Step(0.02f);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(SoundManager::Instance, first);
}

TEST_F(SoundManagerTest, TheTemplateListsTheClipsOfTheIndexDocuments) {
    engine::GameObject* go = SoundManagerTemplate::Place();
    auto* sound = go->GetComponent<SoundManager>();
    ASSERT_EQ(sound->bgmClips.size(), 4u);
    ASSERT_EQ(sound->sfxClips.size(), 15u);
    for (const auto& clip : sound->bgmClips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isStreamed()) << clip->name() << ": music is decoded while it plays";
    }
    for (const auto& clip : sound->sfxClips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->isStreamed()) << clip->name() << ": effects are ready to play at once";
    }
    // Spot checks that tie an index to its clip; a reordered list would keep its size of 15 and
    // still play the wrong sounds.
    const std::pair<int, const char*> named[] = {{5, "water_enter"}, {12, "water_step"}, {13, "water_exit"}};
    for (const auto& [index, name] : named)
        EXPECT_NE(sound->sfxClips[index]->name().find(name), std::string::npos) << index;
    EXPECT_NE(sound->bgmClips[0]->name().find("bgm_title"), std::string::npos);
    EXPECT_TRUE(sound->bgmSource->loop());
    EXPECT_FALSE(sound->bgmSource->playOnAwake());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning) + engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundManagerTest, LoadingItsSceneAgainLeavesTheFirstInstanceOnly) {
    engine::SceneManager::Register("SoundTestScene", {[] { SoundManagerTemplate::Place(); }, {}});
    engine::SceneManager::Register("OtherTestScene", {[] { engine::GameObject::Create("Nothing"); }, {}});
    eng.scenes().LoadNow("SoundTestScene");
    eng.Step(0.02f);
    const engine::Ref<SoundManager> first = SoundManager::Instance;
    ASSERT_TRUE(first);
    first->PlayBGM(1, true);
    // Leaves the scene, comes back to it, then reloads it while it is active. Both loads of
    // SoundTestScene place another manager, which must give way to the first without stopping its
    // music.
    for (const char* scene : {"OtherTestScene", "SoundTestScene", "SoundTestScene"}) {
        engine::SceneManager::LoadScene(scene);
        eng.RunFrames(2, 0.02f);
        SCOPED_TRACE(scene);
        EXPECT_EQ(SoundManager::Instance, first);
        EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
        EXPECT_TRUE(first->bgmSource->isPlaying()) << "the music plays on across the change";
    }
}

}  // namespace
}  // namespace player_test
