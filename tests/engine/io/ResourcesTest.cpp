/*
 * Checks that text resources are found below a root folder by a path without extension. The
 * fixture points the root at a temporary store, Put() fills it with files, and the tests look them
 * up through Resources. The last test drops that root to check how the default one is chosen.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "Support/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(store.Path().empty());
        Resources::SetRoot(store.Path());
    }
    // The root is shared by the whole process; an empty path removes the override, so later tests
    // do not look into this store.
    void TearDown() override { Resources::SetRoot(""); }

    // Makes the parent folder first, since WriteAllText does not create one. The path needs a
    // slash: without it the substr call returns the whole path and a folder would take the file's
    // name.
    void Put(const std::string& path, const std::string& text) {
        ASSERT_TRUE(FileSystem::CreateDirectory(store / path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(FileSystem::WriteAllText(store / path, text));
    }

    TempFolder store;
};

TEST_F(ResourcesTest, TextIsLoadedByPathWithoutExtension) {
    Put("Stages/stage_01.json", "{\"a\":1}");
    Put("Notes/readme.txt", "hello");
    EXPECT_EQ(Resources::LoadText("Stages/stage_01"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Notes/readme"), "hello");
    EXPECT_TRUE(Resources::Exists("Stages/stage_01"));
    EXPECT_FALSE(Resources::Exists("Stages/stage_01.json"));
    EXPECT_EQ(Resources::LoadText("Stages/stage_02"), std::nullopt);
}

TEST_F(ResourcesTest, OnlyJsonAndTxtFilesAreText) {
    Put("Materials/glass.mat", "x");
    // Nothing stands before the extension, so this file has no name to load it by and is not
    // counted.
    Put("Materials/.json", "x");
    EXPECT_FALSE(Resources::Exists("Materials/glass"));
    EXPECT_EQ(Resources::CountText("Materials"), 0);
}

TEST_F(ResourcesTest, TextNamesAreSortedAndStayInTheFolder) {
    for (const char* file :
         {"Maps/map_c.json", "Maps/map_a.txt", "Maps/map_b.json", "Maps/thumb.png", "Maps/Old/map_0.json"}) {
        Put(file, "{}");
    }
    EXPECT_EQ(Resources::TextNames("Maps"), (std::vector<std::string>{"map_a", "map_b", "map_c"}));
    EXPECT_EQ(Resources::CountText("Maps"), 3);
    EXPECT_TRUE(Resources::TextNames("Nothing").empty());
}

TEST_F(ResourcesTest, RootIsTheRepositoryStoreUnlessOverridden) {
    Resources::SetRoot("");
    const char* previous = std::getenv("POOLHALL_RESOURCES");
    const std::string saved = previous ? previous : "";
    unsetenv("POOLHALL_RESOURCES");
    // A compiler cache may name this file relative to the build folder, where ctest runs.
    const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    // Four parents lead from this file through io, engine and tests to the repository. Both sides
    // are made canonical so that a relative and an absolute spelling of one folder compare equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(Resources::Root()),
              std::filesystem::weakly_canonical(repository / "Assets/Resources"));

    // The environment variable beats the repository store, and a root set in code beats the
    // variable.
    setenv("POOLHALL_RESOURCES", store.Path().c_str(), 1);
    EXPECT_EQ(Resources::Root(), store.Path());
    Resources::SetRoot("/elsewhere");
    EXPECT_EQ(Resources::Root(), "/elsewhere");

    if (previous)
        setenv("POOLHALL_RESOURCES", saved.c_str(), 1);
    else
        unsetenv("POOLHALL_RESOURCES");
}

}  // namespace
