/*
 * Writes small sound files into a temporary resource folder, loads them by resource path and
 * compares the clip with what was written; other tests build clips from samples in code. The
 * fixture points the resource root at its folder before a test body runs, so a file must be
 * written there before Load is called. Failures are expected to give a null clip and a logged
 * error, which the log capture makes countable.
 */
#include "AudioTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Support/LogCapture.h"
#include "engine/io/Resources.h"

using namespace audio_test;
using engine::AudioClip;

namespace {

// Writes the lowest byte first, as .wav files require, whatever the byte order of the machine.
// 22050 is 0x5622, so in two bytes it comes out as 0x22, 0x56. At most four bytes may be asked
// for, since a shift by 32 is undefined.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A PCM .wav file of the given shape holding a ramp of sample values.
void WriteWave(const std::filesystem::path& file, int channels, int rate, int bitsPerSample, int frames) {
    const int bytesPerSample = bitsPerSample / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size counts what follows the field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    // The format chunk's body is 16 bytes long, and format code 1 after it stands for uncompressed
    // PCM.
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second, followed by bytes per frame. Two 16-bit channels at 44100 give 176400 and
    // 4.
    PutLittleEndian(out, rate * channels * bytesPerSample, 4);
    PutLittleEndian(out, channels * bytesPerSample, 2);
    PutLittleEndian(out, bitsPerSample, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (int i = 0; i < frames * channels; ++i) {
        // 8-bit samples are unsigned with silence at 128, so their ramp runs from 128 to 227. The
        // 16-bit ramp runs from 0 to 999 and then starts again.
        const std::uint32_t value = bitsPerSample == 8 ? 128 + (i % 100) : static_cast<std::uint32_t>(i % 1000);
        PutLittleEndian(out, value, bytesPerSample);
    }
}

}  // namespace

class AudioClipTest : public ::testing::Test {
protected:
    AudioClipTest() {
        // The test's name is part of the folder's name, so tests of this fixture do not find each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("poolhall_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "Sfx");
        engine::Resources::SetRoot(folder.string());
    }
    ~AudioClipTest() override {
        // The root is moved off the folder before the folder is deleted.
        engine::Resources::SetRoot("");
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    LogCapture capturedLog;
};

TEST_F(AudioClipTest, WaveLoadsByResourcePathWithItsLengthAndShape) {
    struct Shape {
        int channels, rate, bits, frames;
    };
    for (const Shape& shape : {Shape{1, 22050, 16, 11025}, Shape{2, 44100, 16, 4410}, Shape{2, 11025, 8, 2205}}) {
        // The same file is overwritten in each round, so the checks hold only if Load reads it
        // afresh. The previous round's clip has already gone out of scope.
        WriteWave(folder / "Sfx" / "beep.wav", shape.channels, shape.rate, shape.bits, shape.frames);
        std::shared_ptr<AudioClip> clip = AudioClip::Load("Sfx/beep");
        ASSERT_NE(clip, nullptr) << shape.bits << "-bit, " << shape.channels << " channels";
        EXPECT_EQ(clip->name(), "beep");
        EXPECT_EQ(clip->channels(), shape.channels);
        EXPECT_EQ(clip->frequency(), shape.rate);
        // samples() counts frames, not single values: the 4410 stereo frames hold 8820 values.
        // Length follows from it, 4410 / 44100 = 0.1 seconds.
        EXPECT_EQ(clip->samples(), shape.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(shape.frames) / shape.rate);
    }
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioClipTest, SixteenBitSamplesArriveUnchanged) {
    // 2000 frames take the ramp past its wrap, so index 999 holds 999 and index 1000 holds 0
    // again.
    WriteWave(folder / "Sfx" / "ramp.wav", 1, 22050, 16, 2000);
    std::shared_ptr<AudioClip> clip = AudioClip::Load("Sfx/ramp");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->pcm()[0], 0);
    EXPECT_EQ(clip->pcm()[999], 999);
    EXPECT_EQ(clip->pcm()[1000], 0);
}

TEST_F(AudioClipTest, MissingClipLogsAnErrorAndYieldsNothing) {
    EXPECT_EQ(AudioClip::Load("Sfx/nothing_here"), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Audio clip not found: Sfx/nothing_here", engine::LogLevel::Error));
}

TEST_F(AudioClipTest, UnreadableFilesLogAnErrorAndYieldNothing) {
    // The unnamed stream is closed at the end of its statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(folder / "Sfx" / "broken.wav") << "not a sound";
    std::ofstream(folder / "Sfx" / "broken2.ogg") << "not a sound either";
    EXPECT_EQ(AudioClip::Load("Sfx/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sfx/broken2"), nullptr);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(engine::Debug::Contains("could not be read", engine::LogLevel::Error));
}

TEST_F(AudioClipTest, ClipsMadeInCodeKeepTheirSamples) {
    // Four values in two channels make two frames. The last two values lie outside -1 to 1 and
    // come back clamped.
    std::shared_ptr<AudioClip> clip = AudioClip::Create("pair", 2, 8000, {0.5f, -0.5f, 2.0f, -2.0f});
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
    const std::vector<float> data = clip->GetData();
    // The samples are kept as 16-bit integers, whose steps are about 0.00003, so values return
    // within the tolerance but not exactly.
    EXPECT_NEAR(data[0], 0.5f, 1e-4f);
    EXPECT_NEAR(data[1], -0.5f, 1e-4f);
    EXPECT_NEAR(data[2], 1.0f, 1e-4f) << "clamped";
    EXPECT_NEAR(data[3], -1.0f, 1e-4f);
    EXPECT_NE(clip->id(), AudioClip::Create("other", 1, 8000, {0.0f})->id());
}

TEST_F(AudioClipTest, ClipsOfAnUnplayableShapeAreRefused) {
    EXPECT_EQ(AudioClip::Create("surround", 3, 22050, std::vector<float>(6)), nullptr);
    EXPECT_EQ(AudioClip::Create("no rate", 1, 0, std::vector<float>(6)), nullptr);
    // Five values cannot be divided into stereo frames; the last frame would lack a channel.
    EXPECT_EQ(AudioClip::Create("half frame", 2, 22050, std::vector<float>(5)), nullptr);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 3);
}
