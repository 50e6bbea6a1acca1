/*
 * Checks the sound files that ship with the program: that the index tables list loadable clips,
 * and that these are loud enough, unclipped and of suitable length and shape. ReadIndex turns a
 * table into entries, a clip is loaded from an entry's path, and Measure reduces its samples to a
 * few numbers to compare with limits. One test also plays content through a source and listens to
 * the mix, and the last adds up the size of the audio folder.
 */
#include "AudioTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

using namespace audio_test;
using engine::AudioClip;

namespace {

struct IndexEntry {
    int index;
    std::string path;
};

// The "index<TAB>resource path<TAB>description" lines of an index table.
std::vector<IndexEntry> ReadIndex(const std::string& resource) {
    std::vector<IndexEntry> entries;
    // A table that cannot be loaded is read as empty text and gives no entries. Callers must
    // therefore check the size before they index into the result.
    std::istringstream lines(engine::Resources::LoadText(resource).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        IndexEntry entry;
        // Extraction stops at white space, so the description is ignored, and a path containing a
        // space would be cut short.
        fields >> entry.index >> entry.path;
        entries.push_back(entry);
    }
    return entries;
}

// Energy grows with a clip's length, while rms does not: the same tone held twice as long has
// twice the energy and the same rms.
struct Level {
    float peak = 0.0f, rms = 0.0f, energy = 0.0f;
};

Level Measure(const AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (float s : clip.GetData()) {
        level.peak = std::max(level.peak, std::abs(s));
        sum += s * s;
    }
    // Dividing by values per second, over all channels, makes this the mean square times the
    // length in seconds.
    level.energy = static_cast<float>(sum / (clip.frequency() * clip.channels()));
    // pcm() holds the values of all channels, so this is the mean over single values. The clip
    // must not be empty, or the division has no meaningful result.
    level.rms = static_cast<float>(std::sqrt(sum / clip.pcm().size()));
    return level;
}

// The lower limit applies to the average level and the upper one to the single loudest value,
// since one full-scale sample is enough to count as clipping.
void ExpectAudibleAndUnclipped(const AudioClip& clip) {
    const Level level = Measure(clip);
    EXPECT_GT(level.rms, 0.03f) << clip.name() << " is too quiet";
    EXPECT_LT(level.peak, 0.99f) << clip.name() << " clips";
}

}  // namespace

class AudioContentTest : public AudioTest {
protected:
    AudioContentTest() { engine::Resources::SetRoot(""); }
};

TEST_F(AudioContentTest, EveryEffectIndexHoldsADistinctAudibleClip) {
    const std::vector<IndexEntry> table = ReadIndex("Audio/sfx_index");
    ASSERT_GE(table.size(), 14u);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].index, static_cast<int>(i)) << "indices run 0, 1, 2, ... without gaps";
        std::shared_ptr<AudioClip> clip = AudioClip::Load(table[i].path);
        ASSERT_NE(clip, nullptr) << table[i].path;
        EXPECT_EQ(clip->channels(), 1) << clip->name();
        EXPECT_GT(clip->length(), 0.05f) << clip->name();
        ExpectAudibleAndUnclipped(*clip);
        // Each clip is compared with those before it, which covers every pair once. A file copied
        // under a second name would fail here.
        for (const auto& earlier : clips) EXPECT_NE(earlier->pcm(), clip->pcm()) << clip->name();
        clips.push_back(clip);
    }
}

TEST_F(AudioContentTest, WaterEffectsSitAtThePlayersIndicesAndEnterIsBiggerThanAStep) {
    const std::vector<IndexEntry> table = ReadIndex("Audio/sfx_index");
    // 13 is the highest index used below, so at least 14 entries are needed.
    ASSERT_GE(table.size(), 14u);
    // These positions are fixed numbers. Inserting or reordering rows in the table breaks this
    // test even when the files themselves are fine.
    EXPECT_EQ(table[5].path, "Audio/SFX/water_enter");
    EXPECT_EQ(table[12].path, "Audio/SFX/water_step");
    EXPECT_EQ(table[13].path, "Audio/SFX/water_exit");
    const auto enter = AudioClip::Load(table[5].path);
    const auto step = AudioClip::Load(table[12].path);
    ASSERT_TRUE(enter && step);
    EXPECT_GT(enter->length(), 2.0f * step->length());
    // Energy is compared and not rms, so a longer splash counts as bigger even at the same
    // loudness.
    EXPECT_GT(Measure(*enter).energy, 2.0f * Measure(*step).energy);
    EXPECT_LT(step->length(), 0.45f) << "a step ends before the next one starts";
}

TEST_F(AudioContentTest, MusicLoopsAreStereoOggOfTwentyToFortySeconds) {
    const std::vector<IndexEntry> table = ReadIndex("Audio/bgm_index");
    ASSERT_GE(table.size(), 2u);
    for (const IndexEntry& entry : table) {
        // Load takes a path without an extension and reads .wav files too, so the .ogg file is
        // looked for by name.
        ASSERT_TRUE(engine::FileSystem::Exists(engine::Resources::Root() + "/" + entry.path + ".ogg")) << entry.path;
        std::shared_ptr<AudioClip> clip = AudioClip::Load(entry.path);
        ASSERT_NE(clip, nullptr) << entry.path;
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_GE(clip->length(), 20.0f);
        EXPECT_LE(clip->length(), 40.0f);
        ExpectAudibleAndUnclipped(*clip);
        // A seamless loop: the last sample runs on into the first without a jump.
        const std::vector<std::int16_t>& pcm = clip->pcm();
        // Stereo values alternate between the channels, so the last value of the first channel is
        // at size - 2, not size - 1. The subtraction is done in int and cannot overflow 16 bits;
        // 1500 is under 5% of full scale.
        EXPECT_LT(std::abs(pcm[0] - pcm[pcm.size() - 2]), 1500) << entry.path;
    }
}

TEST_F(AudioContentTest, PlayerHasFootstepVariantsAndALandingClip) {
    for (const char* path : {"Audio/Player/footstep_tile_1", "Audio/Player/footstep_tile_2",
                             "Audio/Player/footstep_tile_3", "Audio/Player/footstep_tile_4",
                             "Audio/Player/land"}) {
        std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        ExpectAudibleAndUnclipped(*clip);
        EXPECT_LT(clip->length(), 0.5f) << path << " should be short and dry";
    }
}

TEST_F(AudioContentTest, MusicAndAnEffectAreHeardThroughASource) {
    const std::vector<IndexEntry> music = ReadIndex("Audio/bgm_index");
    const std::vector<IndexEntry> effects = ReadIndex("Audio/sfx_index");
    ASSERT_FALSE(music.empty());
    // Index 5 is used below, so more than five entries are required.
    ASSERT_GT(effects.size(), 5u);
    engine::AudioSource* bgm = MakeSource("Bgm");
    bgm->SetClip(AudioClip::Load(music[0].path));
    bgm->SetLoop(true);
    bgm->Play();
    EXPECT_GT(Rms(StepAndHear(2.0f)), 0.02f);
    // The music must be silent before the effect starts, or it alone could satisfy the second
    // loudness check.
    bgm->Stop();

    engine::AudioSource* sfx = MakeSource("Sfx");
    sfx->PlayOneShot(AudioClip::Load(effects[5].path));
    EXPECT_GT(Rms(StepAndHear(0.5f)), 0.02f);
}

TEST_F(AudioContentTest, AllAudioStaysUnderSixMegabytes) {
    std::uintmax_t bytes = 0;
    // The walk includes subfolders and throws if the folder does not exist, so a missing folder
    // fails the test instead of counting as 0 bytes.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::Resources::Root() + "/Audio"))
        if (file.is_regular_file()) bytes += file.file_size();
    EXPECT_LT(bytes, 6u * 1024 * 1024);
}
