/*
 * Checks that a map survives being written as JSON and read back, that the text keeps its agreed
 * form, and that spoiled documents are refused with a precise message. The tests start from
 * MakeFilledMap, turn it into text with ToJson and, except where the text itself is examined, pass
 * it to FromJson. Refusals show as a null result plus an error in the log. That log is shared by
 * the whole process, so the fixture empties it around each test and the table test empties it
 * again before each case.
 */
#include "Scripts/MapModel/PoolMapDocument.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MapModel/FilledMap.h"
#include "engine/core/Log.h"

namespace {

using engine::Debug;
using engine::LogLevel;
using nlohmann::ordered_json;

// Compares two lists entry by entry through Fields. The ASSERT leaves only this helper, not the
// calling test: lists of different length are not indexed past their end, and the caller still
// goes on to the next list.
template <typename T>
void ExpectSameList(const char* name, const std::vector<T>& read, const std::vector<T>& written) {
    ASSERT_EQ(read.size(), written.size()) << name;
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_TRUE(Fields(read[i]) == Fields(written[i])) << name << "[" << i << "]";
}

// Names each member by hand, so a member added to PoolMapData is not compared until it gets a line
// here. The expectations do not stop at the first difference, so one run shows all the members
// that differ.
void ExpectSameMap(const PoolMapData& read, const PoolMapData& written) {
    EXPECT_EQ(read.stageNo, written.stageNo);
    EXPECT_EQ(read.mapName, written.mapName);
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
    EXPECT_EQ(read.cellSize, written.cellSize);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.tileMap, written.tileMap);
    EXPECT_EQ(read.levelMap, written.levelMap);
    EXPECT_EQ(read.shapeMap, written.shapeMap);
    EXPECT_EQ(read.edgeMap, written.edgeMap);
    EXPECT_EQ(read.roomTypeMap, written.roomTypeMap);
    EXPECT_EQ(read.holeMap, written.holeMap);
    EXPECT_EQ(read.slideMap, written.slideMap);
    EXPECT_EQ(read.startCell, written.startCell);
    EXPECT_EQ(read.goalCell, written.goalCell);
    ExpectSameList("waterAreas", read.waterAreas, written.waterAreas);
    ExpectSameList("slides", read.slides, written.slides);
    ExpectSameList("islands", read.islands, written.islands);
    ExpectSameList("stairspirals", read.stairspirals, written.stairspirals);
    ExpectSameList("ladders", read.ladders, written.ladders);
    ExpectSameList("floatRings", read.floatRings, written.floatRings);
    ExpectSameList("balls", read.balls, written.balls);
    ExpectSameList("museumObjects", read.museumObjects, written.museumObjects);
    ExpectSameList("bspNodeList", read.bspNodeList, written.bspNodeList);
    ExpectSameList("ceilingDividers", read.ceilingDividers, written.ceilingDividers);
    ExpectSameList("sculptures", read.sculptures, written.sculptures);
    ExpectSameList("debugReachableCells", read.debugReachableCells, written.debugReachableCells);
    ExpectSameList("debugPathCells", read.debugPathCells, written.debugPathCells);
}

class PoolMapDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The refusal tests log errors on purpose; without the echo they do not clutter the test
        // output. TearDown turns it on again for the tests that follow.
        Debug::SetEcho(false);
        Debug::Clear();
    }
    void TearDown() override {
        Debug::Clear();
        Debug::SetEcho(true);
    }
};

TEST_F(PoolMapDocumentTest, FilledMapReadsBackFieldForField) {
    const auto written = MakeFilledMap(20, 20);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*written), "round trip");
    ASSERT_NE(read, nullptr);
    ExpectSameMap(*read, *written);
    // A map can come back equal although the reader complained on the way, so the log is checked
    // as well.
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

// A square map cannot reveal width and height being swapped. Here the grids hold 253 entries
// either way, but 23 and 11 no longer match their own fields.
TEST_F(PoolMapDocumentTest, NonSquareMapReadsBack) {
    const auto written = MakeFilledMap(23, 11);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*written), "non-square");
    ASSERT_NE(read, nullptr);
    ExpectSameMap(*read, *written);
}

TEST_F(PoolMapDocumentTest, MembersAppearInDeclarationOrder) {
    // ordered_json keeps members in the order of the text. The plain json type sorts them by name,
    // and the order under test would be lost.
    const ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    std::vector<std::string> names;
    for (const auto& member : document.items()) names.push_back(member.key());
    // A member added to the document, or moved within it, has to be entered here at the same
    // place.
    const std::vector<std::string> expected = {"stageNo",         "mapName",       "width",
                                               "height",          "cellSize",      "seed",
                                               "tileMap",         "levelMap",      "shapeMap",
                                               "edgeMap",         "roomTypeMap",   "holeMap",
                                               "slideMap",        "startCell",     "goalCell",
                                               "waterAreas",      "slides",        "islands",
                                               "stairspirals",    "ladders",       "floatRings",
                                               "balls",           "museumObjects", "bspNodeList",
                                               "ceilingDividers", "sculptures",    "debugReachableCells",
                                               "debugPathCells"};
    EXPECT_EQ(names, expected);
}

TEST_F(PoolMapDocumentTest, ValueTypesHaveTheirDocumentedForm) {
    const ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    EXPECT_EQ(document["startCell"], ordered_json::parse(R"({"x":1,"y":2})"));
    // Enums are written as their number, so renumbering the enum changes what existing documents
    // mean.
    EXPECT_EQ(document["islands"][0]["direction"], 2);
    EXPECT_EQ(document["bspNodeList"][1]["rect"], ordered_json::parse(R"({"x":6,"y":0,"width":6,"height":20})"));
    EXPECT_TRUE(document["bspNodeList"][1]["left"].is_null());
    // Widened to double before writing, 0.2f would appear as 0.20000000298023224.
    EXPECT_EQ(document["ceilingDividers"][0]["scale"]["x"].dump(), "0.2");  // shortest form of the float
    const auto& rotation = document["sculptures"][0]["rotation"];
    std::vector<std::string> rotationMembers;
    for (const auto& member : rotation.items()) rotationMembers.push_back(member.key());
    EXPECT_EQ(rotationMembers, (std::vector<std::string>{"x", "y", "z", "w"}));
    // A turn about the y axis has y = sin(angle / 2), so this is an angle of 0.7, with y near
    // 0.3429. The tolerance covers the rounding to float, which rules out an exact comparison.
    EXPECT_NEAR(rotation["y"].get<double>(), std::sin(0.35), 1e-6);
}

TEST_F(PoolMapDocumentTest, InnerPartitionNodeKeepsItsChildren) {
    auto map = MakeFilledMap(20, 20);
    auto inner = std::make_shared<BSPNode>();
    // The children are also entries 0 and 1 of the list, so they occur twice in the document. The
    // test asks for their values below the parent, not for the read nodes to be shared again.
    inner->left = map->bspNodeList[0];
    inner->right = map->bspNodeList[1];
    map->bspNodeList.push_back(inner);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*map), "tree");
    ASSERT_NE(read, nullptr);
    const auto& readInner = read->bspNodeList.back();
    // Stops the test before the next lines would follow a null child.
    ASSERT_TRUE(readInner->left && readInner->right);
    EXPECT_EQ(readInner->right->roomType, RoomType::Museum);
    EXPECT_FALSE(readInner->right->left);
}

// Each case spoils a good 20 x 20 document; the reader must refuse it and say why.
struct BadDocument {
    const char* name;
    // Gets a freshly parsed copy to edit and the good text to cut, and returns the text to be
    // read. Cases that are not about a single member ignore the copy.
    std::function<std::string(ordered_json&, const std::string& goodText)> spoil;
    // The start of the message after the document's name. It is searched for, not compared whole,
    // so "not JSON (parse error" need not repeat the parser's own details.
    const char* fault;
};

std::string Dump(const ordered_json& document) { return document.dump(2); }

const BadDocument kBadDocuments[] = {
    {"truncated", [](ordered_json&, const std::string& good) { return good.substr(0, good.size() / 2); },
     "not JSON (parse error"},
    {"empty text", [](ordered_json&, const std::string&) { return std::string(); }, "not JSON"},
    {"not JSON", [](ordered_json&, const std::string&) { return std::string("stage three"); }, "not JSON"},
    {"array document", [](ordered_json&, const std::string&) { return std::string("[1, 2]"); },
     "the document is an array, expected an object"},
    {"missing member",
     [](ordered_json& d, const std::string&) {
         d.erase("goalCell");
         return Dump(d);
     },
     "goalCell is missing"},
    {"missing nested member",
     [](ordered_json& d, const std::string&) {
         // The expected message spells out the whole path with its index, so a fault deep in a
         // list can be found by hand.
         d["waterAreas"][1]["maxCell"].erase("y");
         return Dump(d);
     },
     "waterAreas[1].maxCell.y is missing"},
    {"string for integer",
     [](ordered_json& d, const std::string&) {
         d["width"] = "20";
         return Dump(d);
     },
     "width is a string, expected an integer"},
    {"string inside a point",
     [](ordered_json& d, const std::string&) {
         d["slides"][0]["points"][3]["z"] = "far";
         return Dump(d);
     },
     "slides[0].points[3].z is a string, expected a number"},
    {"fraction in a grid",
     [](ordered_json& d, const std::string&) {
         // Must be refused, not cut down to 1, which would pass as an ordinary level.
         d["levelMap"][5] = 1.5;
         return Dump(d);
     },
     "levelMap[5] is a decimal number, expected an integer"},
    {"list is an object",
     [](ordered_json& d, const std::string&) {
         d["balls"] = ordered_json::object();
         return Dump(d);
     },
     "balls is an object, expected an array"},
    {"integer beyond 32 bits",
     [](ordered_json& d, const std::string&) {
         // Well-formed JSON, but above 2147483647, the largest 32-bit value; a plain conversion
         // would store some other seed without a word.
         d["seed"] = 10000000000LL;
         return Dump(d);
     },
     "seed is 10000000000, outside the 32-bit range"},
    {"child neither null nor node",
     [](ordered_json& d, const std::string&) {
         d["bspNodeList"][2]["left"] = 5;
         return Dump(d);
     },
     "bspNodeList[2].left is a number, expected an object"},
    {"short grid",
     [](ordered_json& d, const std::string&) {
         // 20 x 20 needs 400 entries, and removing the last leaves 399.
         d["tileMap"].erase(d["tileMap"].size() - 1);
         return Dump(d);
     },
     "tileMap has 399 entries, expected 400"},
    {"grid for another size",
     [](ordered_json& d, const std::string&) {
         // The grids are untouched, but 20 x 21 now asks for 420 entries. Several grids are wrong
         // at once and still one error is expected, so the reader has to stop at the first.
         d["height"] = 21;
         return Dump(d);
     },
     "tileMap has 400 entries, expected 420"},
    {"start outside",
     [](ordered_json& d, const std::string&) {
         // Columns run from 0 to 19, so 20 is the first value outside.
         d["startCell"]["x"] = 20;
         return Dump(d);
     },
     "startCell (20, 2) is outside the 20 x 20 grid"},
    {"goal below the grid",
     [](ordered_json& d, const std::string&) {
         d["goalCell"]["y"] = -1;
         return Dump(d);
     },
     "goalCell (18, -1) is outside the 20 x 20 grid"},
    {"ring outside",
     [](ordered_json& d, const std::string&) {
         d["floatRings"][1]["cell"]["y"] = 25;
         return Dump(d);
     },
     "floatRings[1].cell (4, 25) is outside the 20 x 20 grid"},
    {"water corner outside",
     [](ordered_json& d, const std::string&) {
         // The far corner is itself a cell of the area: 19 is the last valid x, and 20 is refused,
         // not taken as an end one past the last.
         d["waterAreas"][1]["maxCell"]["x"] = 20;
         return Dump(d);
     },
     "waterAreas[1].maxCell (20, 19) is outside the 20 x 20 grid"},
    {"slide end outside",
     [](ordered_json& d, const std::string&) {
         d["slides"][1]["endCell"]["x"] = -2;
         return Dump(d);
     },
     "slides[1].endCell (-2, 6) is outside the 20 x 20 grid"},
    {"path cell outside",
     [](ordered_json& d, const std::string&) {
         d["debugPathCells"][2]["x"] = 99;
         return Dump(d);
     },
     "debugPathCells[2] (99, 3) is outside the 20 x 20 grid"},
    {"negative width",
     [](ordered_json& d, const std::string&) {
         // The size has to be checked before the grids, or the message would complain about an
         // entry count based on -400.
         d["width"] = -20;
         return Dump(d);
     },
     "width is -20, must not be negative"},
    {"zero cell size",
     [](ordered_json& d, const std::string&) {
         d["cellSize"] = 0;
         return Dump(d);
     },
     "cellSize is 0, must be greater than 0"},
};

TEST_F(PoolMapDocumentTest, BadDocumentsAreRefusedWithTheirFault) {
    const std::string good = PoolMapDocument::ToJson(*MakeFilledMap(20, 20));
    for (const BadDocument& bad : kBadDocuments) {
        Debug::Clear();
        // Parsed anew for each case, so that the damage of one does not reach the next.
        ordered_json document = ordered_json::parse(good);
        const std::string text = bad.spoil(document, good);
        EXPECT_EQ(PoolMapDocument::FromJson(text, "Stages/stage_03"), nullptr) << bad.name;
        const std::string expected = std::string("Bad map document \"Stages/stage_03\": ") + bad.fault;
        EXPECT_TRUE(Debug::Contains(expected, LogLevel::Error))
            << bad.name << ": expected \"" << expected << "\", got \""
            << (Debug::Entries().empty() ? std::string("nothing") : Debug::Entries().back().message) << "\"";
        // Together with the search above this means the expected fault is the only error, with no
        // follow-up errors after it.
        EXPECT_EQ(Debug::Count(LogLevel::Error), 1) << bad.name;
    }
}

TEST_F(PoolMapDocumentTest, UnknownMembersAndNullNamesAreAccepted) {
    ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    document["editorNote"] = "kept by hand";
    // Null differs from absent: the name may be null and reads as empty text, whereas the table
    // above has a removed goalCell refused as missing.
    document["mapName"] = nullptr;
    const auto read = PoolMapDocument::FromJson(document.dump(), "extra");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->mapName.empty());
}

}  // namespace
