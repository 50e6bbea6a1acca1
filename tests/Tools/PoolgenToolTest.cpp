/*
 * Runs the poolgen program as a child process through the shell and checks what a user would see:
 * its exit code, its two output streams and the JSON maps it writes. Run quotes the arguments,
 * sends both streams to files in the test's own folder and hands them back as a ToolRun. ReadMap
 * then parses a saved map so that its fields can be compared with the options that were given. The
 * tool path is made absolute when the program starts, because each command first changes into the
 * test's folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "Support/ToolLauncher.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Tests run in the build folder, where the tool is built as editor/poolgen.
const fs::path kTool = fs::absolute("editor/poolgen");

// The result of one tool run; exitCode is -1 when the shell did not end by a normal exit.
struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Reads the whole file at once; one that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wraps an argument in single quotes so that the shell passes spaces and special characters
// through unchanged. A single quote cannot stand inside such a string, so each one closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Gives each test an empty folder, which serves as the tool's working directory and is deleted
// afterwards.
class PoolgenTool : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing tool is reported
        // once, with its cause.
        ASSERT_TRUE(fs::exists(kTool)) << kTool << " is missing: build the poolgen target first";
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folders.
        dir = fs::temp_directory_path() /
              ("poolgen_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could still be here and
        // its files would be taken for new output.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // This setting reaches only the test's own process; the tool is a separate process and
        // still prints its log.
        engine::Debug::SetEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool with dir as its working directory.
    ToolRun Run(const std::vector<std::string>& args) const {
        // The launcher stays unquoted because the shell has to read it as a command prefix with
        // its trailing space. Joining with && keeps the tool from running in the wrong folder if
        // the cd fails.
        std::string command = "cd " + Quoted(dir.string()) + " && " + ToolLauncher() + Quoted(kTool.string());
        for (const std::string& arg : args) command += " " + Quoted(arg);
        // Both redirections belong to the tool's command, and their files lie in dir, so the next
        // Run in the same test overwrites them.
        command += " >" + Quoted((dir / "stdout.txt").string()) + " 2>" + Quoted((dir / "stderr.txt").string());
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, so it has to be unpacked first.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "stdout.txt"),
                ReadFile(dir / "stderr.txt")};
    }

    // Takes a full path, since the test process itself does not work in dir; callers check the
    // result for null before using it.
    std::shared_ptr<PoolMapData> ReadMap(const fs::path& path) const {
        return PoolMapDocument::FromJson(ReadFile(path), path.string());
    }

    fs::path dir;
};

// The command names are looked for with their quotation marks, so the help has to print them
// quoted.
TEST_F(PoolgenTool, HelpListsEveryCommandAndSetting) {
    const ToolRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* text :
         {"\"Generate Main Map (Clear + Build)\"", "\"Clear Map Data\"", "\"Generate Simple Pool Room\"",
          "\"Generate Maze Pool\"", "\"Generate Stair Room\"", "\"Generate Pool Complex\"",
          "\"Generate StairsAndPoolsWithRails\"", "--stageNo", "--width", "--height", "--cellSize", "--seed",
          "--maxFloatRings", "--sculptureScale", "--showLeafRooms", "--floatRingPrefabs", "--museumItemPrefabs",
          "--shared-seed", "--save-map", "--save-stage", "--out"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

// Each case must fail with exit code 2 and name the offending option or argument on stderr. The
// sizes 7 and 257 lie just outside the 8..256 range, 99999999999 is too large for a 32-bit
// integer, and 12x begins as a number but does not end as one.
TEST_F(PoolgenTool, BadCommandLinesFailWithAClearMessage) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--width", "7"}, "--width must be within 8..256"},
        {{"--height", "257"}, "--height must be within 8..256"},
        {{"--width", "abc"}, "--width expects a whole number, got \"abc\""},
        {{"--width", "12x"}, "--width expects a whole number"},
        {{"--seed", "99999999999"}, "--seed expects a whole number"},
        {{"--cellSize", "0"}, "--cellSize must be within"},
        {{"--maxFloatRings", "-1"}, "--maxFloatRings must be within 0.."},
        {{"--floatRingPrefabs", "-2"}, "--floatRingPrefabs must be within 0.."},
        {{"--sculptureScale", "big"}, "--sculptureScale expects a number"},
        {{"--showLeafRooms", "maybe"}, "--showLeafRooms expects true or false"},
        {{"--command", "Generate Everything"}, "unknown command \"Generate Everything\""},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--save-stage", "0"}, "--save-stage expects a stage number of at least 1"},
        {{"--shared-seed", "x"}, "--shared-seed expects a whole number"},
        {{"stray"}, "unexpected argument \"stray\""},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args.front();
        EXPECT_NE(run.err.find(message), std::string::npos) << args.front() << ": " << run.err;
        // A refused command line must not leave even the folder for stage files behind.
        EXPECT_FALSE(fs::exists(dir / "Assets")) << args.front();
    }
}

// The two runs differ only in their output option, which also covers both spellings, "--out FILE"
// and "--out=FILE". The first file goes into a subfolder a that the test does not create, so the
// tool has to make it.
TEST_F(PoolgenTool, MainMapWithSharedSeedRepeatsExactly) {
    const std::vector<std::string> args = {"--stageNo", "2", "--width", "24", "--height", "22", "--cellSize", "4",
                                           "--seed", "777", "--shared-seed", "5", "--quiet", "--summary"};
    std::vector<std::string> first = args, second = args;
    first.insert(first.end(), {"--out", "a/first.json"});
    second.insert(second.end(), {"--out=second.json"});
    const ToolRun a = Run(first);
    const ToolRun b = Run(second);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Compares the raw text, so a change in key order or number formatting between the runs would
    // fail as well.
    EXPECT_EQ(ReadFile(dir / "a/first.json"), ReadFile(dir / "second.json"));
    // The summary line has to appear although --quiet was given.
    EXPECT_NE(a.out.find("summary: map=Main stage=2 size=24x22 cellSize=4 seed=777"), std::string::npos) << a.out;

    const auto map = ReadMap(dir / "second.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapName, "Main");
    EXPECT_EQ(map->stageNo, 2);
    EXPECT_EQ(map->width, 24);
    EXPECT_EQ(map->height, 22);
    EXPECT_EQ(map->cellSize, 4);
    EXPECT_EQ(map->seed, 777);
}

// Without --quiet the log goes to stdout, with the level in brackets before an engine message.
TEST_F(PoolgenTool, PrintsTheLogToStdout) {
    const ToolRun run = Run({"--seed", "31", "--shared-seed", "31"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("=== BSP Map With Level & Type ==="), std::string::npos);
    EXPECT_NE(run.out.find("[info] GenerateMainMap::End"), std::string::npos);
}

// The stage number sets two things: the file name, padded to two digits (7 becomes stage_07.json),
// and the stageNo inside the map, with no --stageNo given.
TEST_F(PoolgenTool, SaveStageWritesTheNumberedDocumentWithThatStage) {
    const ToolRun run = Run({"--save-stage", "7", "--seed", "9", "--shared-seed", "9", "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto map = ReadMap(dir / "Assets/Resources/Stages/stage_07.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->stageNo, 7);
    EXPECT_EQ(map->seed, 9);
}

TEST_F(PoolgenTool, TestRecipeCommandsSaveTheirMap) {
    const ToolRun run = Run({"--command", "Generate Simple Pool Room", "--width", "16", "--height", "12", "--quiet",
                             "--out", "simple.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto map = ReadMap(dir / "simple.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapName, "SimplePoolRoom");
    EXPECT_EQ(map->width, 16);
    EXPECT_EQ(map->height, 12);
}

// Clearing alone succeeds, but asking to save its result fails with exit code 1, which sets it
// apart from the 2 of a bad command line.
TEST_F(PoolgenTool, ClearingBuildsNothingToSave) {
    EXPECT_EQ(Run({"--command", "Clear Map Data", "--quiet"}).exitCode, 0);
    const ToolRun run = Run({"--command", "Clear Map Data", "--quiet", "--out", "none.json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("built no map"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "none.json"));
}

}  // namespace
