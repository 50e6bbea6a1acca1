/*
 * Checks reading, writing, listing and path checks of FileSystem against real files in a temporary
 * folder. Failures are checked twice, by the return value and by the log, which a capture in the
 * fixture makes readable through Debug. Several tests list the folder after a write to prove that
 * no stray file stays behind. The two write-problem checks return a phrase, and an empty phrase
 * means that writing is possible.
 */
#include "Support/LogCapture.h"
#include "engine/io/FileSystem.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "Support/FullDisk.h"
#include "Support/TempFolder.h"

namespace {

using engine::Debug;
using engine::FileSystem;
using engine::LogLevel;

// GoogleTest builds a new fixture object for every test, so a test starts with its own folder and
// its own capture; the tests that count errors rely on this.
class FileSystemTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test goes on to build paths from an empty
    // folder name.
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
    }
    TempFolder folder;
    LogCapture capturedLog;
};

TEST_F(FileSystemTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = folder / "stage_1.json";
    // The long text comes first: if the second write did not replace the whole file, the rest of
    // the 10000 letters would show up in the read.
    ASSERT_TRUE(FileSystem::WriteAllText(path, std::string(10000, 'a')));
    ASSERT_TRUE(FileSystem::WriteAllText(path, "short \xC3\x9F\n"));
    EXPECT_EQ(FileSystem::ReadAllText(path), "short \xC3\x9F\n");
    EXPECT_EQ(FileSystem::GetFiles(folder.Path(), "*"), std::vector<std::string>{"stage_1.json"});
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndLogs) {
    const std::string path = folder / "kept.json";
    ASSERT_TRUE(FileSystem::WriteAllText(path, "old"));
    // This depends on the writer naming its temporary path + ".tmp". If that name changes, the
    // directory no longer stands in the way and the write succeeds.
    std::filesystem::create_directory(path + ".tmp");  // the temporary cannot be opened
    EXPECT_FALSE(FileSystem::WriteAllText(path, "new"));
    EXPECT_EQ(FileSystem::ReadAllText(path), "old");
    EXPECT_TRUE(Debug::Contains("Failed to write file: " + path, LogLevel::Error));
}

TEST_F(FileSystemTest, FullDiskKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = folder / "shot.png";
    ASSERT_TRUE(FileSystem::WriteAllText(path, "old picture"));
    // 65536 bytes are far more than the 4096 given to FullDisk, so the write cannot finish.
    const std::string bytes(64 * 1024, '\x89');
    {
        // The inner scope ends the limit before the checks. The same write then succeeds below,
        // which shows that the failure left nothing in its way.
        const FullDisk disk(4096);
        EXPECT_FALSE(FileSystem::WriteAllBytes(path, bytes.data(), bytes.size()));
    }
    EXPECT_EQ(FileSystem::ReadAllText(path), "old picture");
    EXPECT_EQ(FileSystem::GetFiles(folder.Path(), "*"), std::vector<std::string>{"shot.png"});
    EXPECT_TRUE(Debug::Contains("Failed to write file: " + path, LogLevel::Error));
    EXPECT_TRUE(FileSystem::WriteAllBytes(path, bytes.data(), bytes.size()));
    EXPECT_EQ(FileSystem::ReadAllText(path), bytes);
}

// Each path gets the phrase that says why no file can be written there.
TEST_F(FileSystemTest, FileWriteProblemSaysWhyAPathCannotTakeAFile) {
    ASSERT_TRUE(FileSystem::CreateDirectory(folder / "shots"));
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "notes.txt", "x"));
    // /sys serves as the folder that refuses new files even to root, so that row does not depend
    // on who runs the test.
    const std::pair<std::string, std::string> cases[] = {
        {folder / "shots/a.png", ""},
        {folder / "notes.txt", ""},  // replaced when written
        {folder / "shots", "is a folder"},
        {folder / "missing/a.png", "is in a missing folder"},
        {folder / "notes.txt/a.png", "is in " + folder / "notes.txt" + ", which is not a folder"},
        {"/sys/poolhall_probe.png", "is in a folder that cannot be written to"},
        {"", "is empty"},
    };
    for (const auto& [path, problem] : cases) EXPECT_EQ(FileSystem::FileWriteProblem(path), problem) << path;
    // Asking about shots/a.png must not create it, so the folder is still empty.
    EXPECT_EQ(FileSystem::GetFiles(folder / "shots", "*"), std::vector<std::string>{});
}

TEST_F(FileSystemTest, FolderWriteProblemAllowsWhatWritingWillCreate) {
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "notes.txt", "x"));
    // Missing folders are no problem here, unlike for a file. The phrase names the nearest
    // ancestor that exists: for /sys/poolhall/Audio that is /sys, as /sys/poolhall is not there.
    const std::pair<std::string, std::string> cases[] = {
        {folder.Path(), ""},
        {folder / "new/deeper", ""},
        {folder / "notes.txt", "is a file, not a folder"},
        {folder / "notes.txt/Audio", "is under " + folder / "notes.txt" + ", which is a file"},
        {"/sys", "cannot be written to"},
        {"/sys/poolhall/Audio", "is under /sys, which cannot be written to"},
    };
    for (const auto& [path, problem] : cases) EXPECT_EQ(FileSystem::FolderWriteProblem(path), problem) << path;
    EXPECT_FALSE(FileSystem::DirectoryExists(folder / "new"));
}

// Permissions stop only an ordinary user; root writes anywhere.
TEST_F(FileSystemTest, ReadOnlyFolderCannotBeWrittenToByAnOrdinaryUser) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_TRUE(FileSystem::CreateDirectory(folder / "locked"));
    namespace fs = std::filesystem;
    // Read and execute without write lets the folder be entered and listed but takes no new
    // entries.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(FileSystem::FileWriteProblem(folder / "locked/a.png"), "is in a folder that cannot be written to");
    EXPECT_EQ(FileSystem::FolderWriteProblem(folder / "locked/sub"),
              "is under " + folder / "locked" + ", which cannot be written to");
    // The checks above use EXPECT, which goes on after a failure, so the permissions are given
    // back either way.
    fs::permissions(folder / "locked", fs::perms::owner_all);
}

TEST_F(FileSystemTest, WriteIntoAMissingFolderFails) {
    // Writing does not create the parent folder, and the failure is logged exactly once.
    EXPECT_FALSE(FileSystem::WriteAllText(folder / "none/x.json", "text"));
    EXPECT_FALSE(FileSystem::DirectoryExists(folder / "none"));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1);
}

TEST_F(FileSystemTest, ReadOfAMissingFileIsNothingAndQuiet) {
    // A missing file gives nullopt, which a caller can tell from an empty file; that one reads as
    // an empty string.
    EXPECT_EQ(FileSystem::ReadAllText(folder / "absent.json"), std::nullopt);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(FileSystemTest, FilesAndFoldersAreTold) {
    ASSERT_TRUE(FileSystem::CreateDirectory(folder / "a/b/c"));
    EXPECT_TRUE(FileSystem::DirectoryExists(folder / "a/b/c"));
    EXPECT_FALSE(FileSystem::Exists(folder / "a/b/c"));
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "a/file.txt", ""));
    EXPECT_TRUE(FileSystem::Exists(folder / "a/file.txt"));
    EXPECT_FALSE(FileSystem::DirectoryExists(folder / "a/file.txt"));
    EXPECT_EQ(FileSystem::ReadAllText(folder / "a/file.txt"), "");
}

TEST_F(FileSystemTest, GetFilesMatchesThePatternAmongFilesOnly) {
    for (const char* name : {"stage_10.json", "stage_2.json", "stage_.json", "stage_3.json.tmp", "Stage_4.json",
                             "map_1.json", "stage_5.txt"}) {
        ASSERT_TRUE(FileSystem::WriteAllText(folder / name, "{}"));
    }
    // The name fits stage_*.json, but this is a folder, so it must not be listed.
    ASSERT_TRUE(FileSystem::CreateDirectory(folder / "stage_9.json"));
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // Results come sorted by character, not by number: '.' sorts before '1' and '1' before '2', so
    // stage_10 precedes stage_2. A star also matches nothing, as in stage_.json, while a question
    // mark takes exactly one character. The pattern must cover the whole name, so "stage" alone
    // finds nothing.
    const Case cases[] = {
        {"stage_*.json", {"stage_.json", "stage_10.json", "stage_2.json"}},
        {"stage_?.json", {"stage_2.json"}},
        {"*_1*", {"map_1.json", "stage_10.json"}},
        {"*.t?t", {"stage_5.txt"}},
        {"map_1.json", {"map_1.json"}},
        {"**.tmp", {"stage_3.json.tmp"}},
        {"stage", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileSystem::GetFiles(folder.Path(), c.pattern), c.expected) << c.pattern;
    EXPECT_TRUE(FileSystem::GetFiles(folder / "missing", "*").empty());
}

TEST_F(FileSystemTest, CombineJoinsWithOneSlash) {
    EXPECT_EQ(FileSystem::Combine("Assets/Resources/Maps", "map_1.json"), "Assets/Resources/Maps/map_1.json");
    EXPECT_EQ(FileSystem::Combine("Maps/", "a"), "Maps/a");
    EXPECT_EQ(FileSystem::Combine("", "a"), "a");
}

}  // namespace
