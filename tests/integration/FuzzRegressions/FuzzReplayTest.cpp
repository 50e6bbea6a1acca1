// Every input the fuzzers keep (their corpora and each input that once broke
// a reader) fed again through the same function the fuzzer runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/entries/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInputs = POOLHALL_FUZZ_INPUTS;
const char* const kFolders[] = {"corpus", "regressions"};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplay, EveryKeptInputPassesItsTarget) {
    const FuzzTarget& target = GetParam();
    for (const char* folder : kFolders) {
        for (const fs::path& file : FilesIn(kInputs / folder / target.name))
            EXPECT_EQ(target.entry(ReadBytes(file)), "") << file;
    }
}

TEST_P(FuzzReplay, HasACorpus) { EXPECT_FALSE(FilesIn(kInputs / "corpus" / GetParam().name).empty()); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

// A folder whose name is no target would never be replayed.
TEST(FuzzInputFolders, EachNamesATarget) {
    for (const char* folder : kFolders) {
        if (!fs::is_directory(kInputs / folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(kInputs / folder))
            EXPECT_NE(FindFuzzTarget(entry.path().filename().string()), nullptr) << entry.path();
    }
}

}  // namespace
