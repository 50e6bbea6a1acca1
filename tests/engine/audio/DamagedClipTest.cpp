/*
 * Feeds damaged sound files to AudioClip::Load and expects each to be refused with null and one
 * logged error. An entry of kDamages makes its bytes on demand, either from a WAVE built in memory
 * or from a shipped Ogg track; the fixture's temporary folder receives them as a file, and the
 * resource root is pointed there for the load. The root and the log are shared static state, so
 * the order of reading, moving the root, clearing the log and loading matters. A last test decodes
 * undamaged sounds as the counterpart.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "AudioTestSupport.h"
#include "Support/LogCapture.h"
#include "engine/audio/AudioFileDecoder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

using namespace audio_test;
using engine::AudioClip;
using engine::AudioClipLoad;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Writes the lowest byte first, so 22050 (0x5622) with width 4 becomes 22 56 00 00. It overwrites
// in place and never grows the string: at + width must lie within bytes.
void PutLe(std::string& bytes, size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// A sound 16-bit PCM file of 100 frames: the header's fields at their
// usual offsets (4 RIFF size, 16 format size, 20 encoding, 22 channels,
// 24 rate, 28 byte rate, 32 frame size, 34 bits, 36 "data", 40 data size).
std::string GoodWave(int channels = 1) {
    // Two bytes a sample: mono has 2-byte frames and 200 data bytes, stereo 4-byte frames and 400.
    // The data stays zero, which is silence in 16-bit PCM.
    const std::uint32_t frameBytes = 2u * static_cast<std::uint32_t>(channels);
    const std::uint32_t dataBytes = 100 * frameBytes;
    std::string bytes(44 + dataBytes, '\0');
    bytes.replace(0, 4, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: a mono file of 244 bytes states 236.
    PutLe(bytes, 4, 36 + dataBytes, 4);
    bytes.replace(8, 8, "WAVEfmt ");
    PutLe(bytes, 16, 16, 4);
    PutLe(bytes, 20, 1, 2);
    PutLe(bytes, 22, static_cast<std::uint32_t>(channels), 2);
    PutLe(bytes, 24, 22050, 4);
    PutLe(bytes, 28, 22050 * frameBytes, 4);
    PutLe(bytes, 32, frameBytes, 2);
    PutLe(bytes, 34, 16, 2);
    bytes.replace(36, 4, "data");
    PutLe(bytes, 40, dataBytes, 4);
    return bytes;
}

// A data chunk of another size, the RIFF size and the file following it.
void SetDataSize(std::string& bytes, std::uint32_t dataBytes) {
    PutLe(bytes, 40, dataBytes, 4);
    PutLe(bytes, 4, 36 + dataBytes, 4);
    bytes.resize(44 + dataBytes);
}

// Gives an empty string when the file can't be read. The path follows the current root, so call it
// before a test moves the root.
std::string ShippedBytes(const std::string& resource) {
    return engine::FileSystem::ReadAllText(engine::Resources::Root() + "/" + resource).value_or("");
}

// A size beyond the end keeps the whole string, which also covers the npos that LastPage gives
// when it finds no page.
std::string CutTo(std::string bytes, size_t size) { return bytes.substr(0, std::min(size, bytes.size())); }

// Where the last page of an Ogg file begins.
size_t LastPage(const std::string& ogg) { return ogg.rfind("OggS"); }

// One way to spoil a file. The bytes come from a function, so a shipped track is read when the
// test runs and not while the static table is being built; reason is a part of the error message
// that must appear.
struct Damage {
    const char* name;
    const char* extension;
    std::function<std::string()> bytes;
    const char* reason;
};

// Each call spoils a fresh GoodWave, so the Decompressed and Streamed runs of one entry can't
// affect each other.
std::function<std::string()> Wave(std::function<void(std::string&)> spoil, int channels = 1) {
    return [spoil, channels] {
        std::string bytes = GoodWave(channels);
        spoil(bytes);
        return bytes;
    };
}

std::function<std::string()> Music(std::function<std::string(std::string)> spoil) {
    return [spoil] { return spoil(ShippedBytes("Audio/Music/bgm_title.ogg")); };
}

// Each entry leaves the rest of the file consistent, so that the expected reason is the one
// reported. Cutting the 244-byte wave to 150 contradicts its RIFF size, for instance, while a huge
// data size at offset 40 leaves the RIFF size right and must be caught at the chunk.
const Damage kDamages[] = {
    {"WaveEmpty", ".wav", [] { return std::string(); }, "not a RIFF WAVE file"},
    {"WaveCutInItsHeader", ".wav", [] { return CutTo(GoodWave(), 30); }, "cut off: it is shorter than its header says"},
    {"WaveCutInItsData", ".wav", [] { return CutTo(GoodWave(), 150); }, "cut off: it is shorter than its header says"},
    {"WaveDataSizeBeyondTheFile", ".wav", Wave([](std::string& b) { PutLe(b, 40, 0xFFFFFFF0u, 4); }),
     "'data' chunk runs past the end"},
    {"WaveFormatSizeBeyondTheFile", ".wav", Wave([](std::string& b) { PutLe(b, 16, 0x7FFFFFFFu, 4); }),
     "'fmt ' chunk runs past the end"},
    {"WaveFormatTooShort", ".wav", Wave([](std::string& b) { PutLe(b, 16, 8, 4); }), "format chunk is too short"},
    {"WaveNoChannels", ".wav", Wave([](std::string& b) { PutLe(b, 22, 0, 2); }), "channel count 0"},
    {"WaveNoRate", ".wav", Wave([](std::string& b) { PutLe(b, 24, 0, 4); }), "sample rate 0"},
    {"WaveFrameSizeWrong", ".wav", Wave([](std::string& b) { PutLe(b, 32, 3, 2); }), "frame size does not match"},
    {"WaveByteRateWrong", ".wav", Wave([](std::string& b) { PutLe(b, 28, 1, 4); }), "byte rate does not match"},
    {"WaveTwelveBits", ".wav", Wave([](std::string& b) { PutLe(b, 34, 12, 2); }), "12-bit samples"},
    {"WaveCompressed", ".wav", Wave([](std::string& b) { PutLe(b, 20, 2, 2); }), "encoding 2"},
    {"WaveDataEndsInsideAFrame", ".wav", Wave([](std::string& b) { SetDataSize(b, 398); }, 2), "ends inside a frame"},
    {"WaveWithoutData", ".wav", Wave([](std::string& b) { b.replace(36, 4, "junk"); }), "data chunk is missing"},
    {"WaveThreeChannels", ".wav", Wave([](std::string& b) {
         // Byte rate, frame size and data size are all made to fit three channels (198 bytes are
         // 33 frames of 6), which leaves the channel count as the one reason to refuse.
         PutLe(b, 22, 3, 2);
         PutLe(b, 28, 22050 * 6, 4);
         PutLe(b, 32, 6, 2);
         SetDataSize(b, 198);
     }),
     "only mono and stereo"},
    {"OggEmpty", ".ogg", [] { return std::string(); }, "holds no sound pages"},
    {"OggNotOgg", ".ogg", [] { return std::string("not a sound either"); }, "holds no sound pages"},
    {"OggCutAt100Bytes", ".ogg", Music([](std::string b) { return CutTo(b, 100); }), "cut off inside a page"},
    {"OggCutAt20000Bytes", ".ogg", Music([](std::string b) { return CutTo(b, 20000); }), "cut off inside a page"},
    {"OggCutInHalf", ".ogg", Music([](std::string b) { return CutTo(b, b.size() / 2); }), "cut off inside a page"},
    {"OggLastByteMissing", ".ogg", Music([](std::string b) { return CutTo(b, b.size() - 1); }),
     "cut off inside a page"},
    {"OggLastPageMissing", ".ogg", Music([](std::string b) { return CutTo(b, LastPage(b)); }),
     "cut off: the stream has no end page"},
    {"OggByteChanged", ".ogg", Music([](std::string b) {
         // XOR with a nonzero value is sure to change the byte, and an Ogg page carries a checksum
         // over its contents, so the page no longer matches it.
         b[b.size() / 3] = static_cast<char>(b[b.size() / 3] ^ 0x21);
         return b;
     }),
     "no whole sound page"},
    {"OggTwoStreams", ".ogg", Music([](std::string b) { return b + b; }), "after the end of the stream"},
    {"OggHoldingAWave", ".ogg", [] { return GoodWave(); }, "no whole sound page"},
};

// GoogleTest builds a new fixture for each test, so every combination of damage and load mode gets
// its own folder.
class DamagedClipTest : public ::testing::TestWithParam<std::tuple<Damage, AudioClipLoad>> {
protected:
    DamagedClipTest() {
        std::string pattern = (fs::temp_directory_path() / "poolhall_clips_XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so pattern holds the real folder
        // name only after the call succeeds.
        if (mkdtemp(pattern.data())) folder = pattern;
    }
    ~DamagedClipTest() override {
        // The root outlives the fixture, so it is moved off the folder before the folder is
        // deleted.
        engine::Resources::SetRoot("");
        std::error_code ignored;
        // With an error_code a failed removal is reported there instead of thrown, as a throw from
        // a destructor would end the whole test run.
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    LogCapture capturedLog;
};

TEST_P(DamagedClipTest, IsRefusedWithOneErrorNamingTheFile) {
    const auto& [damage, load] = GetParam();
    const std::string bytes = damage.bytes();  // read before the store moves
    const fs::path file = folder / (std::string("clip") + damage.extension);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the load. Binary mode keeps the bytes from being translated.
    std::ofstream(file, std::ios::binary) << bytes;
    engine::Resources::SetRoot(folder.string());
    engine::Debug::Clear();

    EXPECT_EQ(AudioClip::Load("clip", load), nullptr);
    // This has to be an assertion: with no entry in the log, back() below would have nothing to
    // refer to.
    ASSERT_EQ(engine::Debug::Count(LogLevel::Error), 1);
    const std::string& message = engine::Debug::Entries().back().message;
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(damage.reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedClipTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages),
                                            ::testing::Values(AudioClipLoad::Decompressed, AudioClipLoad::Streamed)),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores;
                             // the load mode at the end tells the two runs of a damage apart, as
                             // in WaveEmptyStreamed.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == AudioClipLoad::Streamed ? "Streamed" : "Decompressed");
                         });

TEST(SoundFileDecoderTest, SoundFilesDecodeFromMemoryAsFromTheirFiles) {
    std::string error;
    const auto wave = engine::AudioFileDecoder::DecodeWave(GoodWave(2), error);
    ASSERT_TRUE(wave) << error;
    EXPECT_EQ(wave->channels, 2);
    // pcm counts the samples of both channels: 100 frames times 2.
    EXPECT_EQ(wave->pcm.size(), 200u);
    const std::string music = ShippedBytes("Audio/Music/bgm_title.ogg");
    const auto fromMemory = engine::AudioFileDecoder::DecodeVorbis(music, error);
    const auto fromFile =
        engine::AudioFileDecoder::Decode(engine::Resources::Root() + "/Audio/Music/bgm_title.ogg", error);
    ASSERT_TRUE(fromMemory && fromFile) << error;
    EXPECT_EQ(fromMemory->pcm, fromFile->pcm);
    EXPECT_EQ(fromMemory->frequency, 22050);
}

}  // namespace
