/*
 * Exercises the loaders and savers of pool maps against real files. Stage maps and named maps are
 * read from the resource store, per-stage saves live in the persistent data folder, and
 * time-stamped maps are written below the working directory. The fixture points these places at a
 * temporary tree; a test then puts files there, makes the call and judges it by the result, the
 * files on disk and the captured log. The resource root, data path, clock and working directory
 * are shared by the whole process, which is why TearDown resets them.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "FilledMap.h"
#include "Support/FullDisk.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapLoader.h"
#include "Scripts/MapModel/PoolMapSaveLoad.h"
#include "Scripts/MapModel/PoolMapSaveSystem.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/DateTime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::FileSystem;
using engine::LogLevel;

// Each test gets its own resource store, persistent data folder and working
// directory under a fresh temporary folder; everything is put back after.
class PoolMapFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "poolmap_files_XXXXXX").string();
        // mkdtemp fills in the six X characters in place and creates the folder, so the pattern
        // has to be a writable string and root can be taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        resources = root + "/resources";
        persistent = root + "/persistent";
        work = root + "/work";
        fs::create_directories(resources);
        fs::create_directories(persistent);
        fs::create_directories(work);
        engine::Resources::SetRoot(resources);
        engine::Application::SetPersistentDataPath(persistent);
        // Only remembered here. Tests that save through a relative path move into the work folder
        // themselves.
        previousDirectory = fs::current_path();
    }

    void TearDown() override {
        // Leave the temporary tree before deleting it, since a test may have made its work folder
        // the current directory.
        fs::current_path(previousDirectory);
        engine::Resources::SetRoot("");
        engine::Application::SetPersistentDataPath("");
        engine::DateTime::SetNowOverride(std::nullopt);
        fs::remove_all(root);
    }

    // For tests where just the name or number of files counts, not their content. A failed ASSERT
    // in a helper ends the helper, not the calling test.
    void Touch(const std::string& path) { ASSERT_TRUE(FileSystem::WriteAllText(path, "{}")); }

    // Stage numbers are padded to at least two digits in the store: 3 becomes stage_03 and 123
    // stays stage_123.
    void WriteStage(int stageNo, const PoolMapData& map) {
        fs::create_directories(resources + "/Stages");
        const std::string name =
            stageNo < 10 ? "stage_0" + std::to_string(stageNo) : "stage_" + std::to_string(stageNo);
        ASSERT_TRUE(FileSystem::WriteAllText(resources + "/Stages/" + name + ".json", PoolMapDocument::ToJson(map)));
    }

    std::string root, resources, persistent, work;
    fs::path previousDirectory;
    LogCapture capturedLog;
};

TEST_F(PoolMapFilesTest, StageThreeLiesAtStage03InTheStore) {
    const auto map = MakeFilledMap(20, 20);
    WriteStage(3, *map);
    EXPECT_TRUE(PoolMapStageLoader::Exists(3));
    // The store holds only stage_03, so a number that shares its digits must not match it.
    EXPECT_FALSE(PoolMapStageLoader::Exists(30));
    const auto read = PoolMapStageLoader::Load(3);
    ASSERT_NE(read, nullptr);
    // One whole grid and one nested list stand as samples for the round trip through the document.
    EXPECT_EQ(read->tileMap, map->tileMap);
    EXPECT_EQ(read->slides.back().points, map->slides.back().points);
}

// Two digits are a minimum width, not a fixed one, so 123 must be neither cut nor refused.
TEST_F(PoolMapFilesTest, StageNumbersPastNinetyNineKeepAllDigits) {
    WriteStage(123, *MakeFilledMap(20, 20));
    EXPECT_TRUE(PoolMapStageLoader::Exists(123));
    EXPECT_NE(PoolMapStageLoader::Load(123), nullptr);
}

TEST_F(PoolMapFilesTest, MissingStageIsAnErrorWithItsResourcePath) {
    EXPECT_EQ(PoolMapStageLoader::Load(4), nullptr);
    // The message gives the path as seen from the store, with the padded number, and not the
    // temporary folder on disk.
    EXPECT_TRUE(Debug::Contains("Stage json not found: Resources/Stages/stage_04.json", LogLevel::Error));
}

TEST_F(PoolMapFilesTest, StageCountIsTheNumberOfTextResources) {
    // The Stages folder does not exist yet, and that counts as zero stages rather than a failure.
    EXPECT_EQ(PoolMapStageLoader::GetStageCount(), 0);
    fs::create_directories(resources + "/Stages/old");
    // Three of these count: the two stages and notes.txt, which is text whatever its name. The
    // picture is not text, and the old subfolder is not searched.
    for (const char* file : {"stage_01.json", "stage_02.json", "notes.txt", "cover.png", "old/stage_09.json"}) {
        Touch(resources + "/Stages/" + file);
    }
    EXPECT_EQ(PoolMapStageLoader::GetStageCount(), 3);
}

TEST_F(PoolMapFilesTest, SavedStageThreeIsStage_3JsonAndReadsBack) {
    auto map = MakeFilledMap(20, 20);
    // Save takes no stage argument; the file name comes from this field. Saves are not padded, so
    // 3 gives stage_3.json where the store has stage_03.
    map->stageNo = 3;
    PoolMapSaveSystem::Save(*map);
    const std::string path = persistent + "/stage_3.json";
    EXPECT_TRUE(FileSystem::Exists(path));
    EXPECT_TRUE(Debug::Contains("Saved: " + path, LogLevel::Info));
    EXPECT_TRUE(PoolMapSaveSystem::Exists(3));
    const auto read = PoolMapSaveSystem::Load(3);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->stageNo, 3);
    EXPECT_EQ(read->bspNodeList.size(), map->bspNodeList.size());
}

// A stage without a save is an ordinary state, so the null result comes with an information line
// and no error.
TEST_F(PoolMapFilesTest, LoadingAnUnsavedStageIsInformation) {
    EXPECT_EQ(PoolMapSaveSystem::Load(5), nullptr);
    EXPECT_TRUE(Debug::Contains("No save found: " + persistent + "/stage_5.json", LogLevel::Info));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    EXPECT_FALSE(PoolMapSaveSystem::Exists(5));
}

TEST_F(PoolMapFilesTest, SavingIntoAMissingPersistentFolderFailsWithoutCreatingIt) {
    // The saver must not create the data folder. The failure then shows as exactly one error and
    // no success message.
    engine::Application::SetPersistentDataPath(root + "/absent");
    PoolMapSaveSystem::Save(*MakeFilledMap(20, 20));
    EXPECT_FALSE(FileSystem::DirectoryExists(root + "/absent"));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1);
    EXPECT_FALSE(Debug::Contains("Saved: ", LogLevel::Info));
}

// The count is the larger of ten and the number of matching files, and a missing folder also gives
// ten.
TEST_F(PoolMapFilesTest, SavedStageCountIsAtLeastTen) {
    struct Case {
        int matchingFiles;
        int expected;
    };
    engine::Application::SetPersistentDataPath(root + "/absent");
    EXPECT_EQ(PoolMapSaveSystem::GetStageCount(), 10);
    engine::Application::SetPersistentDataPath(persistent);
    // This folder and the two files after it each miss the pattern in one way: not a file, wrong
    // extension, wrong prefix. With 12 real saves, counting one of them would give 13; with 4 the
    // minimum of ten would hide it.
    fs::create_directories(persistent + "/stage_99.json");  // a folder, not a file
    Touch(persistent + "/stage_1.txt");
    Touch(persistent + "/map_1.json");
    // Carried over between the cases: the first writes files 1 to 4, the second adds 5 to 12.
    int written = 0;
    for (const Case c : {Case{4, 10}, Case{12, 12}}) {
        for (; written < c.matchingFiles; ++written)
            Touch(persistent + "/stage_" + std::to_string(written + 1) + ".json");
        EXPECT_EQ(PoolMapSaveSystem::GetStageCount(), c.expected) << c.matchingFiles << " files";
    }
}

TEST_F(PoolMapFilesTest, SaveMapNamesTheFileAfterTheLocalTime) {
    // SaveMap writes to a relative path, so the test has to stand in the temporary tree. The
    // Assets folders are not made beforehand; the saver creates them.
    fs::current_path(work);
    // Single-digit parts show the padding: 5 March 2024, 14:07:09 becomes 20240305_140709.
    engine::DateTime::SetNowOverride(engine::DateTime{2024, 3, 5, 14, 7, 9});
    PoolMapSaveLoad::SaveMap(*MakeFilledMap(20, 20));
    const std::string path = "Assets/Resources/Maps/map_20240305_140709.json";
    EXPECT_TRUE(FileSystem::Exists(work + "/" + path));
    EXPECT_TRUE(Debug::Contains("Saved map to: " + path, LogLevel::Info));
}

// The time stamp resolves to seconds, so with the clock held still both saves get the same name.
TEST_F(PoolMapFilesTest, SecondSaveInTheSameSecondReplacesTheFirst) {
    fs::current_path(work);
    engine::DateTime::SetNowOverride(engine::DateTime{2024, 3, 5, 14, 7, 9});
    auto first = MakeFilledMap(20, 20);
    // Differs from the first in size and name, so the map read back tells which save was kept.
    auto second = MakeFilledMap(24, 16);
    second->mapName = "MazePool";
    PoolMapSaveLoad::SaveMap(*first);
    PoolMapSaveLoad::SaveMap(*second);

    const std::string folder = work + "/Assets/Resources/Maps";
    // Comparing the whole listing also shows that no temporary file stays behind.
    EXPECT_EQ(FileSystem::GetFiles(folder, "*"), std::vector<std::string>{"map_20240305_140709.json"});
    // LoadMap looks in the Maps folder of the resource store, so the store is moved to where
    // SaveMap has just written.
    engine::Resources::SetRoot(work + "/Assets/Resources");
    const auto read = PoolMapSaveLoad::LoadMap("map_20240305_140709");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->mapName, "MazePool");
    EXPECT_EQ(read->width, 24);
    EXPECT_TRUE(Debug::Contains("Loaded map: map_20240305_140709", LogLevel::Info));
}

// Both writers, on a full disk and with a map no reader would take back:
// false, an error, no success message, and the file already there kept.
TEST_F(PoolMapFilesTest, FailedSavesKeepTheOldFileAndSaySo) {
    fs::current_path(work);
    engine::DateTime::SetNowOverride(engine::DateTime{2024, 3, 5, 14, 7, 9});
    struct Writer {
        const char* name;
        std::string path;
        std::function<bool(const PoolMapData&)> save;
        const char* success;
    };
    // The paths must be known beforehand: Save uses the stage number 7 that MakeFilledMap sets,
    // and SaveMap uses the fixed clock.
    const Writer writers[] = {
        {"Save", persistent + "/stage_7.json", PoolMapSaveSystem::Save, "Saved: "},
        {"SaveMap", work + "/Assets/Resources/Maps/map_20240305_140709.json", PoolMapSaveLoad::SaveMap,
         "Saved map to: "},
    };
    for (const Writer& writer : writers) {
        fs::create_directories(fs::path(writer.path).parent_path());
        // Not a map document, so a save that touched the file would be noticed.
        ASSERT_TRUE(FileSystem::WriteAllText(writer.path, "old document"));
        for (const bool fullDisk : {true, false}) {
            // Without this the error count below would include the previous attempt.
            Debug::Clear();
            auto map = MakeFilledMap(20, 20);
            // JSON has no spelling for NaN, so this map fails with the disk in order.
            if (!fullDisk) map->slides[0].radius = std::nanf("");
            {
                // The inner block ends the full disk before the checks below look at the files;
                // the optional creates it for one of the two cases.
                std::optional<FullDisk> disk;
                if (fullDisk) disk.emplace(1024);
                EXPECT_FALSE(writer.save(*map)) << writer.name;
            }
            const std::string context = std::string(writer.name) + (fullDisk ? " on a full disk" : " of NaN");
            EXPECT_EQ(FileSystem::ReadAllText(writer.path), "old document") << context;
            EXPECT_EQ(FileSystem::GetFiles(fs::path(writer.path).parent_path().string(), "*.tmp").size(), 0u)
                << context;
            EXPECT_EQ(Debug::Count(LogLevel::Error), 1) << context;
            EXPECT_FALSE(Debug::Contains(writer.success, LogLevel::Info)) << context;
        }
    }
}

TEST_F(PoolMapFilesTest, MapListNamesTheTextResourcesInOrder) {
    EXPECT_TRUE(PoolMapLoader::GetMapList().empty());
    fs::create_directories(resources + "/Maps");
    // Created out of order, so the sorted result is not an accident. Names lose their extension,
    // and the picture is left out.
    for (const char* file : {"map_b.json", "map_a.json", "readme.txt", "preview.png"})
        Touch(resources + "/Maps/" + file);
    EXPECT_EQ(PoolMapLoader::GetMapList(), (std::vector<std::string>{"map_a", "map_b", "readme"}));
}

TEST_F(PoolMapFilesTest, LoadMapOfAnUnknownNameIsAnError) {
    EXPECT_EQ(PoolMapSaveLoad::LoadMap("map_missing"), nullptr);
    EXPECT_TRUE(Debug::Contains("Failed to load map: map_missing", LogLevel::Error));
    EXPECT_FALSE(Debug::Contains("Loaded map:", LogLevel::Info));
}

TEST_F(PoolMapFilesTest, LoadMapOfABrokenDocumentNamesItAndLoadsNothing) {
    fs::create_directories(resources + "/Maps");
    // Cut off after the comma, so the text ends inside the object. The error names the document by
    // its resource path without extension.
    ASSERT_TRUE(FileSystem::WriteAllText(resources + "/Maps/broken.json", "{\"stageNo\": 1,"));
    EXPECT_EQ(PoolMapSaveLoad::LoadMap("broken"), nullptr);
    EXPECT_TRUE(Debug::Contains("Bad map document \"Maps/broken\": not JSON", LogLevel::Error));
    EXPECT_FALSE(Debug::Contains("Loaded map:", LogLevel::Info));
}

}  // namespace
