/*
 * Holds the readers of map documents to one result. The tree reader's map is the reference, and
 * both the quick reader and PoolMapDocument::FromJson must agree with it, on the documents in the
 * resource store and on generated text with unusual spellings. The quick reader may decline a text
 * by returning null, which is a failure only for the stored documents. Stored documents must also
 * survive reading and writing unchanged.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilledMap.h"
#include "MapDifference.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapQuickReader.h"
#include "Scripts/MapModel/PoolMapTreeReader.h"
#include "Support/LogCapture.h"
#include "engine/io/Resources.h"

namespace {

class PoolMapReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot("");
    }
    LogCapture capturedLog;
};

std::vector<std::string> ShippedDocuments() {
    std::vector<std::string> paths;
    for (const char* folder : {"Stages", "Maps"}) {
        // The inner parentheses make a string first; folder and the slash alone are two character
        // pointers, which cannot be added.
        for (const std::string& name : engine::Resources::TextNames(folder)) paths.push_back(folder + ("/" + name));
    }
    return paths;
}

// The map the tree reader reads from text, or nullptr with the fault shown.
std::unique_ptr<PoolMapData> TreeRead(const std::string& text) {
    auto map = std::make_unique<PoolMapData>();
    const std::string fault = PoolMapTreeReader::Read(text, *map);
    // ASSERT cannot be used in a function that returns a value, so the fault is reported here and
    // the null result tells the caller to stop.
    EXPECT_EQ(fault, "");
    return fault.empty() ? std::move(map) : nullptr;
}

TEST_F(PoolMapReadersTest, TheQuickReaderTakesEveryShippedDocumentAsTheTreeReaderReadsIt) {
    const std::vector<std::string> documents = ShippedDocuments();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GE(documents.size(), 18u);
    for (const std::string& path : documents) {
        const std::string text = engine::Resources::LoadText(path).value_or("");
        const auto quick = PoolMapQuickReader::Read(text);
        // Here null is a failure: the quick reader has to take these documents itself, not leave
        // them to the tree reader.
        ASSERT_NE(quick, nullptr) << path;
        const auto tree = TreeRead(text);
        ASSERT_NE(tree, nullptr) << path;
        EXPECT_EQ(FirstDifference(*quick, *tree), "") << path;
    }
}

TEST_F(PoolMapReadersTest, EveryShippedDocumentWritesBackToItsOwnBytes) {
    for (const std::string& path : ShippedDocuments()) {
        const std::string text = engine::Resources::LoadText(path).value_or("");
        const auto map = PoolMapDocument::FromJson(text, path);
        ASSERT_NE(map, nullptr) << path;
        // Compared inside EXPECT_TRUE so that a failure prints the path and not two whole
        // documents.
        EXPECT_TRUE(PoolMapDocument::ToJson(*map) == text) << path;
    }
}

// Texts that JSON allows and a writer would not write. Whether the quick
// reader takes them or leaves them to the tree reader, the map read is the
// tree reader's.
struct UnusualText {
    const char* name;
    const char* member;       // replaced in the filled 20 x 20 document ...
    const char* replacement;  // ... by this
};

// Each replacement has to leave valid JSON around it. Those for the name keep the string open for
// the rest of the old name, and those for the knots end in a comma because another knot follows.
// As an example of the numbers, 16777217 is 2^24 + 1, the first positive integer a float cannot
// hold.
const UnusualText kUnusualTexts[] = {
    {"escapes in a name", R"("mapName": "Main)", R"("mapName": "\u00e9\\in\/M)"},
    {"a name of null", R"("mapName": "Main)", R"("mapName": null, "x": "Main)"},
    {"an unknown member", R"("stageNo": 7)", R"("stageNo": 7, "editorNote": [1, {"x": null}])"},
    {"a member twice, the last counting", R"("stageNo": 7)", R"("stageNo": 8, "stageNo": 7)"},
    {"a child given and then taken back", R"("left": null)", R"("left": {"nodeNo": 9}, "left": null)"},
    {"integers for floats", R"("knots": [)", R"("knots": [{"x": 3, "y": -0, "z": 0},)"},
    {"integers no float or double holds", R"("knots": [)",
     R"("knots": [{"x": 16777217, "y": -9007199254740993, "z": 18446744073709551617},)"},
    {"exponents and many digits", R"("knots": [)",
     R"("knots": [{"x": 30E-1, "y": -0.0e+0, "z": 0.1000000000000000055511151231257827},)"},
    {"numbers too small for a float", R"("knots": [)", R"("knots": [{"x": 4.9e-324, "y": -1e-46, "z": 1.4e-45},)"},
    {"tabs and carriage returns", R"("stageNo": 7,)", "\t\"stageNo\"\r\n:\t7\r\n,"},
    {"a byte order mark", R"({)", "\xEF\xBB\xBF{"},
};

TEST_F(PoolMapReadersTest, UnusualTextsReadAsTheTreeReaderReadsThem) {
    const std::string good = PoolMapDocument::ToJson(*MakeFilledMap(20, 20));
    for (const UnusualText& unusual : kUnusualTexts) {
        std::string text = good;
        const size_t at = text.find(unusual.member);
        // Stops the test if the writer's spelling has changed; otherwise the unaltered text would
        // be read and prove nothing.
        ASSERT_NE(at, std::string::npos) << unusual.name;
        text.replace(at, std::string(unusual.member).size(), unusual.replacement);
        const auto tree = TreeRead(text);
        ASSERT_NE(tree, nullptr) << unusual.name;
        // Null is accepted here, but a map that is returned must be the right one.
        if (const auto quick = PoolMapQuickReader::Read(text)) {
            EXPECT_EQ(FirstDifference(*quick, *tree), "") << unusual.name;
        }
        // Must succeed whichever reader ends up doing the work.
        const auto read = PoolMapDocument::FromJson(text, "unusual");
        ASSERT_NE(read, nullptr) << unusual.name;
        EXPECT_EQ(FirstDifference(*read, *tree), "") << unusual.name;
    }
}

TEST_F(PoolMapReadersTest, EscapedNamesAreDecoded) {
    std::string text = PoolMapDocument::ToJson(*MakeFilledMap(20, 20));
    // The 9 covers the seven characters of the name and its two quotes. The raw string keeps the
    // backslashes, so the document itself holds the escapes.
    text.replace(text.find("\"Loop_40\""), 9, R"("Loop\t\u00df40")");
    const auto map = PoolMapDocument::FromJson(text, "escapes");
    ASSERT_NE(map, nullptr);
    // The literal is split because 40 would otherwise be read as further digits of the hexadecimal
    // escape.
    EXPECT_EQ(map->slides[0].slideName, "Loop\t\xC3\x9F" "40");
}

}  // namespace
