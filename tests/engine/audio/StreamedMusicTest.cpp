/*
 * Compares a music track streamed from its file with the same track decoded into memory, and
 * checks looping, ending, pausing and sharing of streams. The fixture loads both clips and plays
 * them in turn on one source, rendering through the loopback so that playback advances by exact
 * frame counts and not by real time. A last test streams each track listed in the music index.
 */
#include <algorithm>
#include <sstream>

#include "AudioTestSupport.h"
#include "engine/io/Resources.h"

using namespace audio_test;
using engine::AudioClip;
using engine::AudioClipLoad;

namespace {

constexpr const char* kTitleMusic = "Audio/Music/bgm_title";

// Differing lengths give a value far above any tolerance used here, so they fail the comparison.
// Two empty or two silent buffers give 0, which is why the tests also check that something was
// heard.
float LargestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return 1e9f;
    float largest = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

}  // namespace

class StreamedMusicTest : public AudioTest {
protected:
    StreamedMusicTest() {
        // The root is static and may have been moved by another test, so it is set before the
        // first load.
        engine::Resources::SetRoot("");
        // Either load can give null, and a constructor can't use ASSERT, so the tests check the
        // clips before they use them.
        streamed = AudioClip::Load(kTitleMusic, AudioClipLoad::Streamed);
        decoded = AudioClip::Load(kTitleMusic, AudioClipLoad::Decompressed);
        music = MakeSource("Music");
    }

    // What the source plays of clip, from its start: the first frames, then
    // the next ones (two renders, so that time can be read between them).
    std::pair<std::vector<float>, std::vector<float>> Play(const std::shared_ptr<AudioClip>& clip, bool loop,
                                                           int firstFrames, int nextFrames) {
        music->SetClip(clip);
        music->SetLoop(loop);
        music->Play();
        std::vector<float> first = audio->RenderLoopback(firstFrames);
        // Read before the second render moves the time on.
        timeBetween = music->time();
        std::vector<float> next = audio->RenderLoopback(nextFrames);
        return {std::move(first), std::move(next)};
    }

    std::shared_ptr<AudioClip> streamed;
    std::shared_ptr<AudioClip> decoded;
    engine::AudioSource* music = nullptr;
    // Belongs to the latest call of Play; a second call overwrites it.
    float timeBetween = 0.0f;
};

TEST_F(StreamedMusicTest, AStreamedClipHoldsNoSamplesYetSoundsLikeTheDecodedOne) {
    ASSERT_TRUE(streamed && decoded);
    EXPECT_TRUE(streamed->isStreamed());
    EXPECT_TRUE(streamed->pcm().empty()) << "nothing is decoded when a streamed clip is loaded";
    EXPECT_FALSE(decoded->isStreamed());
    EXPECT_EQ(streamed->samples(), decoded->samples());
    EXPECT_EQ(streamed->channels(), decoded->channels());
    EXPECT_EQ(streamed->frequency(), decoded->frequency());
    EXPECT_EQ(streamed->GetData(), decoded->GetData());

    // Three seconds cross several of the stream's pieces and refills.
    const auto [fromMemory, restOfMemory] = Play(decoded, false, kRate, 2 * kRate);
    // Played on the same source after the decoded clip, so both renders start from the clip's
    // beginning and can be compared sample by sample.
    const auto [fromStream, restOfStream] = Play(streamed, false, kRate, 2 * kRate);
    EXPECT_GT(Rms(fromStream), 0.02f);
    EXPECT_LT(LargestDifference(fromStream, fromMemory), 1e-5f);
    EXPECT_LT(LargestDifference(restOfStream, restOfMemory), 1e-5f);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(StreamedMusicTest, LoopingRunsOnIntoTheStartWithoutAGap) {
    ASSERT_TRUE(streamed && decoded);
    const int length = streamed->samples();
    const int around = kRate / 2;
    // The first render stops half a second (11025 frames) before the end. The second covers that
    // half second and the first half second of the next round, so the seam lies in its middle.
    const auto [_, loopOfMemory] = Play(decoded, true, length - around, 2 * around);
    const auto [__, loopOfStream] = Play(streamed, true, length - around, 2 * around);
    // The streamed clip was played last, so this is its time.
    EXPECT_NEAR(timeBetween, static_cast<float>(length - around) / kRate, 0.01f);
    EXPECT_LT(LargestDifference(loopOfStream, loopOfMemory), 1e-5f);
    EXPECT_GT(Rms(std::vector<float>(loopOfStream.begin() + around, loopOfStream.end())), 0.02f)
        << "the start is heard again";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), static_cast<float>(around) / kRate, 0.01f) << "the time starts again with the loop";
}

TEST_F(StreamedMusicTest, AStreamThatDoesNotLoopEndsAndFreesItsVoice) {
    ASSERT_TRUE(streamed);
    // The first render takes exactly the clip's length, which leaves nothing for the second. The
    // source already reports that it stopped; the voice is counted as freed after the next engine
    // frame.
    const auto [played, after] = Play(streamed, false, streamed->samples(), kRate / 2);
    EXPECT_LT(Rms(after), kSilence);
    EXPECT_FALSE(music->isPlaying());
    eng.Step(0.02f);
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(StreamedMusicTest, PausingHoldsTheStreamWherePlayAgainStartsItOver) {
    ASSERT_TRUE(streamed);
    // Two halves of a second bring the time to 1.0. The second rendered during the pause must not
    // count, so half a second after UnPause the time is 1.5 and not 2.5.
    Play(streamed, true, kRate / 2, kRate / 2);
    music->Pause();
    const float pausedAt = music->time();
    EXPECT_NEAR(pausedAt, 1.0f, 0.01f);
    EXPECT_LT(Rms(Hear(1.0f)), kSilence);
    EXPECT_FLOAT_EQ(music->time(), pausedAt);
    music->UnPause();
    EXPECT_GT(Rms(Hear(0.5f)), 0.02f);
    EXPECT_NEAR(music->time(), 1.5f, 0.01f);
    music->Play();
    EXPECT_LT(music->time(), 0.01f);
}

TEST_F(StreamedMusicTest, SourcesStreamOneClipEachFromItsOwnPlace) {
    ASSERT_TRUE(streamed);
    engine::AudioSource* second = MakeSource("Second");
    second->SetClip(streamed);
    music->SetClip(streamed);
    music->Play();
    // The first source gets a second's lead: after the next half second the times are 1.5 and 0.5.
    // One shared position in the clip would make them equal.
    Hear(1.0f);
    second->Play();
    Hear(0.5f);
    EXPECT_EQ(audio->voiceCount(), 2);
    EXPECT_NEAR(music->time() - second->time(), 1.0f, 0.01f);
}

TEST_F(StreamedMusicTest, EveryMusicTrackOfTheIndexStreams) {
    std::istringstream lines(engine::Resources::LoadText("Audio/bgm_index").value_or(""));
    int tracks = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and lines starting with # hold no track.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int index = 0;
        std::string path;
        // The number is read just to reach the path behind it.
        fields >> index >> path;
        SCOPED_TRACE(path);
        const auto clip = AudioClip::Load(path, AudioClipLoad::Streamed);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isStreamed());
        music->SetClip(clip);
        music->Play();
        EXPECT_GT(Rms(Hear(1.0f)), 0.02f);
        ++tracks;
    }
    // Without this count an index that is missing or empty would pass, as the loop would never
    // run.
    EXPECT_EQ(tracks, 4);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}
