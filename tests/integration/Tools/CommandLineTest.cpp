// The command lines of the game and the design-time tools: every option
// checked for range and kind before anything starts (exit 2 with a clear
// message and the list of options), --help (exit 0), and a write that
// fails (exit 1, the old file kept).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace {

namespace fs = std::filesystem;
using tool_runner::ReadFile;
using tool_runner::ToolRun;

// Tests run in the build folder, where the programs are built.
const fs::path kGame = fs::absolute("game/poolhall");
// The program paths are made absolute while the build folder is still the working folder. The runs
// themselves work in the test's temporary folder, where a relative path would lead nowhere.
const fs::path kViewer = fs::absolute("editor/viewer");
const fs::path kMakeSounds = fs::absolute("editor/makesounds");
// Offscreen GL on few threads, so that the runs leave the other tests room.
const std::string kOffscreen = "export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2;";

// One command line that must be refused. The program is held as a pointer to one of the path
// constants above, which last as long as the table. The message is a piece to be found in the
// error text, not the whole of it, so a row may stop early, as "--size expects WIDTHxHEIGHT" does.
struct BadCommandLine {
    const fs::path* program;
    std::vector<std::string> args;
    const char* message;
};

// Paths are relative to the test's folder, which holds a folder "shots" and
// a file "notes.txt".
const BadCommandLine kBadCommandLines[] = {
    {&kGame, {"--bogus"}, "poolhall: unknown option \"--bogus\""},
    {&kGame, {"stray"}, "poolhall: unknown option \"stray\""},
    {&kGame, {"--frames", "-1", "--headless"}, "--frames expects a number of frames, 0 or more, got \"-1\""},
    {&kGame, {"--frames", "ten"}, "--frames expects a number of frames, 0 or more, got \"ten\""},
    {&kGame, {"--stage", "4294967297"}, "--stage expects a stage number from 1 to 2147483647, got \"4294967297\""},
    {&kGame, {"--stage", "0"}, "--stage expects a stage number from 1 to 2147483647, got \"0\""},
    {&kGame, {"--stage"}, "--stage needs a value"},
    {&kGame, {"--size", "100000x100000"}, "--size expects WIDTHxHEIGHT, each from 1 to 16384, got \"100000x100000\""},
    {&kGame, {"--size", "0x720"}, "--size expects WIDTHxHEIGHT"},
    {&kGame, {"--size", "1280x720x3"}, "--size expects WIDTHxHEIGHT"},
    {&kGame, {"--size", "1280"}, "--size expects WIDTHxHEIGHT"},
    {&kGame, {"--show", "bogus"}, "--show expects one of title, select, loading, stage, menu, clear, picker (each also as touch-NAME"},
    {&kGame, {"--screenshot", "shots"}, "--screenshot \"shots\" is a folder"},
    {&kGame, {"--screenshot", "missing/a.png"}, "--screenshot \"missing/a.png\" is in a missing folder"},
    {&kGame,
     {"--screenshot", "notes.txt/a.png"},
     "--screenshot \"notes.txt/a.png\" is in notes.txt, which is not a folder"},
    {&kGame, {"--screenshot", "/sys/a.png"}, "--screenshot \"/sys/a.png\" is in a folder that cannot be written to"},
    {&kGame, {"--headless"}, "--headless needs --frames N or --show SCREEN"},
    {&kGame, {"--headless", "--frames", "3", "--screenshot", "a.png"}, "--headless draws nothing, so no --screenshot"},
    {&kViewer, {"--bogus"}, "viewer: unknown option \"--bogus\""},
    {&kViewer, {}, "give exactly one of --stage, --map and --file"},
    {&kViewer, {"--stage", "1", "--map", "main_20x20"}, "give exactly one of --stage, --map and --file"},
    {&kViewer, {"--stage", "4294967297"}, "--stage expects a stage number from 1 to 2147483647"},
    {&kViewer, {"--stage", "1", "--frames", "-1"}, "--frames expects a number of frames, 0 or more, got \"-1\""},
    {&kViewer, {"--stage", "1", "--width", "0"}, "--width expects a width from 1 to 16384, got \"0\""},
    {&kViewer, {"--stage", "1", "--height", "20000"}, "--height expects a height from 1 to 16384, got \"20000\""},
    {&kViewer, {"--stage", "1", "--eye", "1,2", "--look", "0,0,0"}, "--eye expects X,Y,Z"},
    {&kViewer, {"--stage", "1", "--eye", "1,2,nan", "--look", "0,0,0"}, "--eye expects X,Y,Z"},
    {&kViewer, {"--stage", "1", "--eye", "1,2,3"}, "--eye and --look go together"},
    {&kViewer, {"--stage", "1", "--screenshot", "shots"}, "--screenshot \"shots\" is a folder"},
    {&kViewer, {"--stage", "1", "--screenshot", "missing/a.png"}, "is in a missing folder"},
    {&kViewer, {"--stage", "1", "--screenshot", "/sys/a.png"}, "is in a folder that cannot be written to"},
    {&kViewer, {"--stage"}, "--stage needs a value"},
    {&kMakeSounds, {}, "makesounds: give exactly one output folder"},
    {&kMakeSounds, {"--bogus"}, "makesounds: unknown option \"--bogus\""},
    {&kMakeSounds, {"notes.txt"}, "the output folder \"notes.txt\" is a file, not a folder"},
    {&kMakeSounds, {"notes.txt/Audio"}, "the output folder \"notes.txt/Audio\" is under notes.txt, which is a file"},
    {&kMakeSounds, {"/sys/Audio"}, "the output folder \"/sys/Audio\" is under /sys, which cannot be written to"},
};

// Gives each test a temporary folder with known contents and runs the programs inside it. The
// members are public because the full-disk helper below is a free function that takes the fixture
// by reference and uses dir and Run.
class CommandLineTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure here makes the framework pass over the test body, so a program that was
        // not built shows up as one clear message instead of a row of odd exit codes.
        for (const fs::path* program : {&kGame, &kViewer, &kMakeSounds})
            ASSERT_TRUE(fs::exists(*program)) << *program << " is missing: build it first";
        // The process id keeps test programs running at the same time apart, and the test name
        // keeps the tests of one program apart: process 4321 gives names such as
        // command_line_test_4321_HelpListsEveryOptionAndExitsZero.
        dir = fs::temp_directory_path() /
              ("command_line_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a run that was killed may have left a folder of this
        // name. Its old files would be counted by NewEntries as written by the program.
        fs::remove_all(dir);
        // This makes dir as well as shots, and so has to come before notes.txt: an output stream
        // creates a file but no folders.
        fs::create_directories(dir / "shots");
        // The unnamed stream is closed at the end of the statement, so the text is in the file
        // before any program starts.
        std::ofstream(dir / "notes.txt") << "notes";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The setup text is shell code for the run, such as the exports in kOffscreen; by default
    // there is none.
    ToolRun Run(const fs::path& program, const std::vector<std::string>& args, const std::string& setup = "") const {
        return tool_runner::Run(program, args, dir, setup);
    }
    // The entries of dir besides the fixture's own and the captured streams.
    std::vector<std::string> NewEntries() const {
        std::vector<std::string> names;
        // The walk goes into subfolders, and its order is unspecified. That does no harm as long
        // as callers compare the result only with an empty list.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = fs::relative(entry.path(), dir).string();
            // Whole paths from dir are compared, so the folder shots is passed over while a file
            // in it is reported, for example as shots/a.png.
            if (name != "shots" && name != "notes.txt" && name != "stdout.txt" && name != "stderr.txt")
                names.push_back(name);
        }
        return names;
    }

    fs::path dir;
};

// The rows share one folder, so a file left by one bad command line also fails the rows after it;
// the first failure reported is the one to look at. The checks are not fatal, so one run covers
// the whole table.
TEST_F(CommandLineTest, BadCommandLinesExitWithTheMessageAndTheOptions) {
    for (const BadCommandLine& bad : kBadCommandLines) {
        const std::string name = bad.program->filename().string();
        const ToolRun run = Run(*bad.program, bad.args);
        // Some rows have no arguments, and front() on an empty vector is undefined, hence the
        // test. Only the first argument is shown, so rows that start alike are told apart by the
        // error text printed after it.
        const std::string what = name + (bad.args.empty() ? "" : " " + bad.args.front());
        EXPECT_EQ(run.exitCode, 2) << what << ": " << run.err;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << what << ": " << run.err;
        EXPECT_NE(run.err.find("Usage: "), std::string::npos) << what << ": the options follow the message";
        EXPECT_EQ(NewEntries(), std::vector<std::string>{}) << what << ": nothing is written";
    }
}

// Help that was asked for is expected on stdout, while the usage text after a bad command line is
// looked for on stderr.
TEST_F(CommandLineTest, HelpListsEveryOptionAndExitsZero) {
    const std::pair<const fs::path*, std::vector<const char*>> programs[] = {
        {&kGame, {"--help", "--stage N", "--show SCREEN", "--screenshot PATH", "--frames N", "--size WxH", "--dev",
                  "--headless", "title, select, loading, stage, menu, clear"}},
        {&kViewer, {"--help", "--stage N", "--map NAME", "--file PATH", "--screenshot PATH", "--frames N",
                    "--width W", "--height H", "--eye X,Y,Z", "--look X,Y,Z", "--walk"}},
        {&kMakeSounds, {"--help", "Usage: makesounds FOLDER"}},
    };
    for (const auto& [program, options] : programs) {
        const ToolRun run = Run(*program, {"--help"});
        EXPECT_EQ(run.exitCode, 0) << *program << ": " << run.err;
        for (const char* option : options) EXPECT_NE(run.out.find(option), std::string::npos) << *program << option;
        EXPECT_EQ(NewEntries(), std::vector<std::string>{}) << *program << ": --help writes nothing";
    }
}

TEST_F(CommandLineTest, DamagedOrMissingMapsEndTheViewerWithTheirError) {
    // 3e400 is a well-formed JSON number but far above the largest float, about 3.4e38. The
    // document is therefore refused for its range, not for its syntax.
    std::ofstream(dir / "damaged.json") << "{\"stageNo\": 3e400}";
    const ToolRun damaged = Run(kViewer, {"--file", "damaged.json"});
    // The code is 1 and not 2, because the command line itself is in order and the failure comes
    // from the map it names.
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("Bad map document \"damaged.json\": stageNo is 3e400, outside the float range"),
              std::string::npos)
        << damaged.err;
    const ToolRun missing = Run(kViewer, {"--map", "no_such_map"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("viewer: no map named no_such_map in Maps"), std::string::npos) << missing.err;
}

// With a full disk the screenshot is not written: the run fails and the
// picture already there stays. Without GL no picture is even made. A small
// window keeps the run quick on software GL (the picture still exceeds the
// limit).
void ExpectAFullDiskToFailTheShotAndKeepTheOldPicture(const CommandLineTest& test, const fs::path& program,
                                                      const std::vector<std::string>& args) {
    // The test reads the picture through this full path, while the program is given shots/shot.png
    // relative to dir. The messages below are matched against that relative form.
    const fs::path shot = test.dir / "shots/shot.png";
    std::ofstream(shot) << "old picture";
    const ToolRun run = test.Run(program, args, kOffscreen + tool_runner::FullDisk(1));
    // Any mention of headless on stderr is taken to mean that no GL context could be made. This
    // has to come before the checks, which expect the run to get as far as saving. The skip
    // returns from this helper only, so a test that calls it should do nothing afterwards.
    if (run.err.find("headless") != std::string::npos) GTEST_SKIP() << "no GL context: " << run.err;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Failed to write file: shots/shot.png"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the screenshot shots/shot.png was not saved"), std::string::npos) << run.err;
    // The old text is still whole only if the program did not empty or overwrite the file before
    // the write had succeeded.
    EXPECT_EQ(ReadFile(shot), "old picture");
    // The {} is the end iterator, so this counts the entries of shots: 1 for shot.png alone, 2 if
    // a half-written file stayed beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(test.dir / "shots"), {}), 1) << "no temporary is left";
}

TEST_F(CommandLineTest, TheGamesScreenshotOnAFullDiskFailsTheRunAndKeepsTheOldPicture) {
    ExpectAFullDiskToFailTheShotAndKeepTheOldPicture(*this, kGame, {"--frames", "2", "--size", "160x90", "--screenshot", "shots/shot.png"});
}

// Unlike the game, the viewer must be told what to show and takes its size as two options. Without
// --stage 1 it would stop with exit code 2 before drawing anything.
TEST_F(CommandLineTest, TheViewersScreenshotOnAFullDiskFailsTheRunAndKeepsTheOldPicture) {
    ExpectAFullDiskToFailTheShotAndKeepTheOldPicture(
        *this, kViewer, {"--stage", "1", "--frames", "2", "--width", "160", "--height", "90", "--screenshot", "shots/shot.png"});
}

}  // namespace
