/*
 * Checks how SlideMaterialLibrary loads a folder of JSON material documents. Each bad document is
 * written beside a good one in a temporary folder that becomes the resource root; loading must
 * return the good one alone and log a single error that names the bad one and its fault. A last
 * test loads the materials that ship with the program and expects all of them to load without a
 * log entry.
 */
#include <gtest/gtest.h>

#include "Scripts/Building/SlideMaterialLibrary.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "Support/TempFolder.h"

namespace {

using engine::Debug;
using engine::LogLevel;

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// reason is matched as a substring of the logged message, so only its telling part is listed.
struct BadDocument {
    const char* name;
    const char* text;
    const char* reason;
};

// Two of the numbers fail at different stages: 3e400 is beyond the largest double (about 1.8e308)
// and stops the parser, while 1e300 still parses as a double and is caught by the 0..100 check on
// emission.
const BadDocument kBadDocuments[] = {
    {"Empty", "", "is invalid: [json.exception.parse_error"},
    {"CutOff", R"({"color": [0.1, 0.2,)", "is invalid: [json.exception.parse_error"},
    {"NotAnObject", "[1, 2]", "is not a JSON object"},
    {"NumberBeyondDouble", R"({"smoothness": 3e400})", "is invalid: [json.exception.out_of_range"},
    {"ColourOfTwo", R"({"color": [0.1, 0.2]})", "\"color\" must be an array of 3 or 4 numbers"},
    {"ColourOfFive", R"({"color": [0.1, 0.2, 0.3, 0.4, 0.5]})", "\"color\" must be an array of 3 or 4 numbers"},
    {"ColourAsAWord", R"({"color": "red"})", "\"color\" must be an array"},
    {"ColourBeyondOne", R"({"color": [1.5, 0.2, 0.3]})", "\"color\" must lie in 0..1"},
    {"ColourBelowZero", R"({"color": [0.5, -0.2, 0.3]})", "\"color\" must lie in 0..1"},
    {"ColourOfWords", R"({"color": ["a", "b", "c"]})", "\"color\" must be a number"},
    {"SmoothnessBeyondOne", R"({"smoothness": 7})", "\"smoothness\" must lie in 0..1"},
    {"SmoothnessAsAWord", R"({"smoothness": "high"})", "\"smoothness\" must be a number"},
    {"EmissionOfFour", R"({"emission": [1, 1, 1, 1]})", "\"emission\" must be an array of 3 numbers"},
    {"EmissionHuge", R"({"emission": [1e300, 0, 0]})", "\"emission\" must lie in 0..100"},
    {"UnknownShader", R"({"shader": "Toon"})", "names no built-in shader: Toon"},
    {"ShaderAsANumber", R"({"shader": 5})", "\"shader\" must be a string"},
    {"TransparentAsAWord", R"({"transparent": "yes"})", "\"transparent\" must be true or false"},
    {"NameAsANumber", R"({"name": 7})", "\"name\" must be a string"},
};

class BadMaterialDocumentTest : public ::testing::TestWithParam<BadDocument> {
protected:
    // Runs even when an ASSERT ends the test early, so the root set in the body does not carry
    // over into later tests.
    ~BadMaterialDocumentTest() override {
        engine::Resources::SetRoot("");
    }
    LogCapture capturedLog;
};

TEST_P(BadMaterialDocumentTest, IsLeftOutWithOneErrorNamingTheDocument) {
    const BadDocument& bad = GetParam();
    TempFolder store;
    const std::string folder = store / "Materials/Sliders";
    ASSERT_TRUE(engine::FileSystem::CreateDirectory(folder));
    // An emission of 2 is valid although a colour of 2 would not be: colours end at 1, emission at
    // 100.
    engine::FileSystem::WriteAllText(folder + "/Good.json", R"({"color": [0.1, 0.2, 0.3], "emission": [2, 1, 0]})");
    engine::FileSystem::WriteAllText(folder + "/Bad.json", bad.text);
    engine::Resources::SetRoot(store.Path());

    const auto materials = SlideMaterialLibrary::LoadFolder("Materials/Sliders");
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0]->name(), "Good");
    // The count must be exactly 1, so the good document may not log an error, nor the bad one a
    // second. The ASSERT also guards the back() call below against an empty log.
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1);
    const std::string& message = Debug::Entries().back().message;
    // The space after Bad shows that the document is named by its resource path, without the .json
    // ending.
    EXPECT_NE(message.find("Material document Materials/Sliders/Bad "), std::string::npos) << message;
    EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Documents, BadMaterialDocumentTest, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialDocumentTest, EveryShippedSlideMaterialIsAGoodDocument) {
    const LogCapture capturedLog;
    // No root is set here, so the names and the materials both come from the default resource
    // root.
    const auto names = engine::Resources::TextNames("Materials/Sliders");
    const auto materials = SlideMaterialLibrary::LoadFolder("Materials/Sliders");
    EXPECT_EQ(materials.size(), names.size());
    // Adding or removing a shipped slide material means changing this number. It also keeps the
    // comparison above from passing on an empty folder.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(Debug::Entries().empty());
}

}  // namespace
