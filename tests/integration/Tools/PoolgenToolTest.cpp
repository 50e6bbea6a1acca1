/*
 * Runs the map generator as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves behind. Code 2 stands for a command line that is refused, 1 for
 * a run that could not build, accept or save its map, and 0 for success. Each test works in a
 * temporary folder of its own, so the tool's relative output paths land there. Saved maps are
 * either parsed again and checked by field or compared as text, and the text comparisons rely on
 * fixed seeds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ToolRunner.h"

#include "Scripts/MapModel/PoolMapDocument.h"
#include "Support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using tool_runner::ReadFile;
using tool_runner::ToolRun;

// Tests run in the build folder, where the tool is built as editor/poolgen.
const fs::path kTool = fs::absolute("editor/poolgen");

class PoolgenTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kTool)) << kTool << " is missing: build the poolgen target first";
        // The name joins process id and test name, so neither parallel test programs nor the tests
        // within one of them share a folder.
        dir = fs::temp_directory_path() /
              ("poolgen_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left, since several tests
        // check that a file does not exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool with dir as its working directory.
    ToolRun Run(const std::vector<std::string>& args, const std::string& setup = "") const {
        return tool_runner::Run(kTool, args, dir, setup);
    }

    // The result can be null, so callers assert on it before they read any field.
    std::shared_ptr<PoolMapData> ReadMap(const fs::path& path) const {
        return PoolMapDocument::FromJson(ReadFile(path), path.string());
    }

    // Empty until SetUp has run; the working folder of each run and the base of the paths the
    // tests look at.
    fs::path dir;
    LogCapture capturedLog;
};

TEST_F(PoolgenTool, HelpListsEveryCommandAndSetting) {
    const ToolRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The command names are looked for with their quotes, which a user needs when typing them in a
    // shell because the names contain spaces.
    for (const char* text :
         {"\"Generate Main Map (Clear + Build)\"", "\"Clear Map Data\"", "\"Generate Simple Pool Room\"",
          "\"Generate Maze Pool\"", "\"Generate Stair Room\"", "\"Generate Pool Complex\"",
          "\"Generate StairsAndPoolsWithRails\"", "--stageNo", "--width", "--height", "--cellSize", "--seed",
          "--maxFloatRings", "--sculptureScale", "--showLeafRooms", "--floatRingPrefabs", "--museumItemPrefabs",
          "--shared-seed", "--save-map", "--save-stage", "--out", "--check"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

TEST_F(PoolgenTool, BadCommandLinesFailWithAClearMessage) {
    // Each case pairs the arguments with a piece of the expected message. Several values sit just
    // past a limit: 7 and 257 for the range 8..256, and 65 for 1..64. The seed 99999999999 does
    // not fit in 32 bits, where the largest signed value is 2147483647, and must be refused, not
    // wrapped round.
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
        {{"--cellSize", "65"}, "--cellSize must be within 1..64, got 65"},
        {{"--out", "."}, "--out \".\" is a folder"},
        {{"--out", "notes.txt/map.json"}, "--out \"notes.txt/map.json\": its folder notes.txt is a file, not a folder"},
        {{"--out", "/sys/poolgen/map.json"}, "its folder /sys/poolgen is under /sys, which cannot be written to"},
        {{"--out="}, "--out needs a file path"},
    };
    // Has to exist before the loop, because one case uses notes.txt as if it were a folder and
    // expects to be told that it is a file.
    std::ofstream(dir / "notes.txt") << "notes";
    for (const auto& [args, message] : cases) {
        const ToolRun run = Run(args);
        // Each case has at least one argument, so front() is valid; an added case without
        // arguments would need a label of its own.
        EXPECT_EQ(run.exitCode, 2) << args.front();
        EXPECT_NE(run.err.find(message), std::string::npos) << args.front() << ": " << run.err;
        // Saved maps and stages go under Assets in the working folder, so its absence shows that a
        // refused run saved neither.
        EXPECT_FALSE(fs::exists(dir / "Assets")) << args.front();
    }
}

TEST_F(PoolgenTool, MainMapWithSharedSeedRepeatsExactly) {
    const std::vector<std::string> args = {"--stageNo", "2", "--width", "24", "--height", "22", "--cellSize", "4",
                                           "--seed", "777", "--shared-seed", "5", "--quiet", "--summary"};
    // The two runs differ only in where they write. That also covers both ways of giving a value:
    // as the next argument, and joined with an equals sign.
    std::vector<std::string> first = args, second = args;
    // The folder a does not exist yet, so the tool has to create it.
    first.insert(first.end(), {"--out", "a/first.json"});
    second.insert(second.end(), {"--out=second.json"});
    const ToolRun a = Run(first);
    const ToolRun b = Run(second);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // The files are compared as text, so even a change in the order or format of the output
    // between the runs would fail here.
    EXPECT_EQ(ReadFile(dir / "a/first.json"), ReadFile(dir / "second.json"));
    // The summary is printed although --quiet is given as well.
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

TEST_F(PoolgenTool, PrintsTheLogToStdout) {
    // No saving option is given: building the map and printing the log is a complete run and exits
    // with 0. --quiet is left out because the log is what is being checked.
    const ToolRun run = Run({"--seed", "31", "--shared-seed", "31"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("=== BSP Map With Level & Type ==="), std::string::npos);
    EXPECT_NE(run.out.find("[info] GenerateMainMap::End"), std::string::npos);
}

TEST_F(PoolgenTool, SaveStageWritesTheNumberedDocumentWithThatStage) {
    const ToolRun run = Run({"--save-stage", "7", "--seed", "9", "--shared-seed", "9", "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The stage number is padded to two digits, so 7 becomes stage_07. As --stageNo is not given,
    // the 7 read back from the document can only have come from --save-stage.
    const auto map = ReadMap(dir / "Assets/Resources/Stages/stage_07.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->stageNo, 7);
    EXPECT_EQ(map->seed, 9);
}

TEST_F(PoolgenTool, TestRecipeCommandsSaveTheirMap) {
    // The command name is a single argument with spaces in it, so this also shows that it reaches
    // the tool in one piece.
    const ToolRun run = Run({"--command", "Generate Simple Pool Room", "--width", "16", "--height", "12", "--quiet",
                             "--out", "simple.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto map = ReadMap(dir / "simple.json");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapName, "SimplePoolRoom");
    EXPECT_EQ(map->width, 16);
    EXPECT_EQ(map->height, 12);
}

// Each way of saving, on a full disk: the error is shown even with --quiet,
// the run fails, and the document already there is kept.
TEST_F(PoolgenTool, AFailedWriteIsShownAndFailsTheRunEvenWhenQuiet) {
    struct Case {
        std::vector<std::string> args;
        fs::path kept;  // a document there before the run
    };
    // --save-map is given no file name, so its case puts a document called map_old.json in the
    // Maps folder; the count at the end then shows whether anything was added beside it. Each case
    // uses a different folder, which keeps the cases from disturbing one another's count.
    const Case cases[] = {
        {{"--save-map"}, "Assets/Resources/Maps/map_old.json"},
        {{"--save-stage", "7"}, "Assets/Resources/Stages/stage_07.json"},
        {{"--out", "maps/out.json"}, "maps/out.json"},
    };
    for (const Case& c : cases) {
        fs::create_directories((dir / c.kept).parent_path());
        std::ofstream(dir / c.kept) << "old";
        std::vector<std::string> args = c.args;
        // Seeds are fixed so that each run builds the same map and the outcome depends on the
        // write alone.
        args.insert(args.end(), {"--quiet", "--seed", "9", "--shared-seed", "9"});
        const ToolRun run = Run(args, tool_runner::FullDisk(4));
        EXPECT_EQ(run.exitCode, 1) << c.args.front();
        EXPECT_NE(run.err.find("[error] Failed to write file: "), std::string::npos) << c.args.front() << run.err;
        EXPECT_EQ(ReadFile(dir / c.kept), "old") << c.args.front();
        // Counts the entries of the folder that holds the old document: 1 is that document, and a
        // leftover temporary file would make it 2.
        const auto files = std::distance(fs::directory_iterator((dir / c.kept).parent_path()), {});
        EXPECT_EQ(files, 1) << c.args.front() << ": nothing else, no temporary, is left";
    }
}

TEST_F(PoolgenTool, AStageNeedsASafeStartAndGoalApart) {
    // The simple room ends up with (0, 0) for both start and goal, so the two are not distinct.
    // The same command can be saved with --out, as the recipe test above does; it is saving as a
    // stage that asks for more.
    const ToolRun run = Run({"--command", "Generate Simple Pool Room", "--save-stage", "3", "--quiet"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the map has no distinct safe start and goal (start (0, 0), goal (0, 0))"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(dir / "Assets/Resources/Stages/stage_03.json"));
}

// The stage script's gate: a map that breaks a stage rule is named and not
// saved; a sound one is saved as without the check.
TEST_F(PoolgenTool, CheckRefusesToSaveAMapThatBreaksAStageRule) {
    // The test depends on the exact map that this size and these seeds produce. If a change to the
    // generator alters that map, new values that still break a rule have to be found, and the
    // counts below change with them.
    const ToolRun broken = Run({"--stageNo", "2", "--width", "40", "--height", "40", "--seed", "7", "--shared-seed",
                                "1", "--quiet", "--summary", "--check", "--out", "broken.json"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("rule break: ride ends in water with no way out: slide 0"), std::string::npos)
        << broken.err;
    EXPECT_NE(broken.err.find("nothing saved"), std::string::npos) << broken.err;
    // The summary goes to stdout even when the map is refused, and it counts the breaks and the
    // warnings separately.
    EXPECT_NE(broken.out.find("breaks=2 warnings=2"), std::string::npos) << broken.out;
    EXPECT_FALSE(fs::exists(dir / "broken.json"));

    const std::vector<std::string> sound = {"--stageNo", "1", "--width", "20", "--height", "20", "--seed", "350",
                                            "--shared-seed", "350", "--quiet", "--summary"};
    // Both lists start from the same settings and differ in --check and the file name, so equal
    // files show that checking leaves the map as it was.
    std::vector<std::string> checked = sound, unchecked = sound;
    checked.insert(checked.end(), {"--check", "--out", "checked.json"});
    unchecked.insert(unchecked.end(), {"--out", "unchecked.json"});
    const ToolRun a = Run(checked);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(Run(unchecked).exitCode, 0);
    EXPECT_NE(a.out.find("breaks=0 warnings=0"), std::string::npos) << a.out;
    EXPECT_EQ(ReadFile(dir / "checked.json"), ReadFile(dir / "unchecked.json"));
}

TEST_F(PoolgenTool, ClearingBuildsNothingToSave) {
    // Clearing by itself is a valid run. Only when a file is asked for does the lack of a map
    // become a failure, with exit code 1 and no empty document written.
    EXPECT_EQ(Run({"--command", "Clear Map Data", "--quiet"}).exitCode, 0);
    const ToolRun run = Run({"--command", "Clear Map Data", "--quiet", "--out", "none.json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("built no map"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "none.json"));
}

}  // namespace
