#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Scenes/Player/SoundIndexDocument.h"
#include "Scenes/Player/SoundManagerTemplate.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace player_test {
namespace {

using engine::Debug;
using engine::LogLevel;
namespace fs = std::filesystem;

struct BadLine {
    const char* name;
    const char* line;
    const char* reason;
};

const BadLine kBadLines[] = {
    {"HugeIndex", "2000000000\tAudio/SFX/beep", "index 2000000000 is outside 0..255"},
    {"IndexBeyondTheInteger", "99999999999999999999\tAudio/SFX/beep", "is not a whole number"},
    {"NegativeIndex", "-1\tAudio/SFX/beep", "index -1 is outside 0..255"},
    {"JustPastTheLastSlot", "256\tAudio/SFX/beep", "index 256 is outside"},
    {"WordForAnIndex", "first\tAudio/SFX/beep", "\"first\" is not a whole number"},
    {"IndexWithLetters", "3x\tAudio/SFX/beep", "\"3x\" is not a whole number"},
    {"FractionalIndex", "2.5\tAudio/SFX/beep", "is not a whole number"},
    {"NoPath", "4", "index 4 has no resource path"},
    {"AbsolutePath", "5\t/etc/passwd", "leaves the resource store"},
    {"PathOutOfTheStore", "6\tAudio/../../secrets", "leaves the resource store"},
    {"RepeatedIndex", "0\tAudio/SFX/other", "index 0 is listed twice"},
};

class BadIndexLineTest : public ::testing::TestWithParam<BadLine> {
protected:
    LogCapture capturedLog;
};

TEST_P(BadIndexLineTest, IsSkippedWithOneErrorNamingTheDocumentAndLine) {
    const BadLine& bad = GetParam();
    const std::string text =
        std::string("# index\tpath\n0\tAudio/SFX/beep\tfirst\n") + bad.line + "\n1\tAudio/SFX/boop\n";
    const auto entries = SoundIndexDocument::Parse(text, "Audio/test_index");
    ASSERT_EQ(entries.size(), 2u) << "the good lines still count";
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[0].path, "Audio/SFX/beep");
    EXPECT_EQ(entries[1].index, 1);
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1);
    const std::string& message = Debug::Entries().back().message;
    EXPECT_NE(message.find("Sound index Audio/test_index line 3: "), std::string::npos) << message;
    EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Lines, BadIndexLineTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundIndexTest, CommentsBlankLinesAndWindowsLineEndsAreNoFault) {
    const LogCapture capturedLog;
    const auto entries = SoundIndexDocument::Parse("# comment\r\n\r\n   \n2\tAudio/SFX/a\tsays what\r\n", "index");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].index, 2);
    EXPECT_EQ(entries[0].path, "Audio/SFX/a");
    EXPECT_TRUE(Debug::Entries().empty());
}

// A store holding one mono click and an index document that lists it
// among bad lines.
class SoundIndexStoreTest : public ::testing::Test {
protected:
    SoundIndexStoreTest() {
        std::string pattern = (fs::temp_directory_path() / "poolhall_index_XXXXXX").string();
        if (mkdtemp(pattern.data())) store = pattern;
        fs::create_directories(store / "Audio/SFX");
        std::ofstream(store / "Audio/SFX/click.wav", std::ios::binary) << Click();
        engine::Resources::SetRoot(store.string());
        Debug::Clear();
    }
    ~SoundIndexStoreTest() override {
        engine::Resources::SetRoot("");
        std::error_code ignored;
        fs::remove_all(store, ignored);
    }

    // 100 frames of 16-bit mono silence.
    static std::string Click() {
        std::string wave = std::string("RIFF") + std::string(4, '\0') + "WAVEfmt " + std::string(20, '\0') + "data" +
                           std::string(4, '\0') + std::string(200, '\0');
        const auto put = [&wave](size_t at, std::uint32_t value, int width) {
            for (int i = 0; i < width; ++i) wave[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
        };
        put(4, 236, 4), put(16, 16, 4), put(20, 1, 2), put(22, 1, 2), put(24, 22050, 4), put(28, 44100, 4);
        put(32, 2, 2), put(34, 16, 2), put(40, 200, 4);
        return wave;
    }

    fs::path store;
    LogCapture capturedLog;
};

TEST_F(SoundIndexStoreTest, ClipListsAreSizedByTheGoodLinesOnly) {
    std::ofstream(store / "Audio/list.txt") << "2000000000\tAudio/SFX/click\n1\tAudio/SFX/click\n-5\tx\n";
    const auto clips = SoundManagerTemplate::LoadClips("Audio/list", engine::AudioClipLoad::Decompressed);
    ASSERT_EQ(clips.size(), 2u) << "nothing is made for the huge index";
    EXPECT_EQ(clips[0], nullptr);
    ASSERT_NE(clips[1], nullptr);
    EXPECT_EQ(clips[1]->samples(), 100);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 2);
    EXPECT_TRUE(Debug::Contains("Audio/list: no clip at index 0", LogLevel::Warning));
}

}  // namespace
}  // namespace player_test
