/*
 * Checks that PoolMapDocument turns a map into JSON and back without loss, and that it refuses
 * what it cannot take. Round trips run a filled map through ToJson and FromJson and compare the
 * two with FirstDifference. Refusals are driven by tables: each entry spoils a good document or a
 * good map in one way, and a shared loop looks for the exact fault in the captured log. That log
 * is shared by the cases, so the loops clear it before each one.
 */
#include "Scripts/MapModel/PoolMapDocument.h"

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FilledMap.h"
#include "MapDifference.h"
#include "Support/LogCapture.h"
#include "engine/core/Log.h"

namespace {

using engine::Debug;
using engine::LogLevel;
using nlohmann::ordered_json;

// On a mismatch the text names the first field that differs, with the value read as "here" and the
// value written as "there".
void ExpectSameMap(const PoolMapData& read, const PoolMapData& written) {
    EXPECT_EQ(FirstDifference(read, written), "");
}

class PoolMapDocumentTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the capture is in place before the test body
    // starts.
    LogCapture capturedLog;
};

TEST_F(PoolMapDocumentTest, FilledMapReadsBackFieldForField) {
    const auto written = MakeFilledMap(20, 20);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*written), "round trip");
    // A fatal assertion, because the next line dereferences read; EXPECT_NE would carry on with a
    // null pointer.
    ASSERT_NE(read, nullptr);
    ExpectSameMap(*read, *written);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(PoolMapDocumentTest, NonSquareMapReadsBack) {
    // Unequal sides matter here: on a 20 x 20 map an exchange of width and height would go unseen.
    const auto written = MakeFilledMap(23, 11);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*written), "non-square");
    ASSERT_NE(read, nullptr);
    ExpectSameMap(*read, *written);
}

TEST_F(PoolMapDocumentTest, MembersAppearInDeclarationOrder) {
    // ordered_json keeps the members in the order of the text; the plain json type sorts them by
    // name and would hide a change of order.
    const ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    std::vector<std::string> names;
    for (const auto& member : document.items()) names.push_back(member.key());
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
    EXPECT_EQ(document["islands"][0]["direction"], 2);
    EXPECT_EQ(document["bspNodeList"][1]["rect"], ordered_json::parse(R"({"x":6,"y":0,"width":6,"height":20})"));
    EXPECT_TRUE(document["bspNodeList"][1]["left"].is_null());
    // Widened to a double, 0.2f would print as 0.20000000298023224.
    EXPECT_EQ(document["ceilingDividers"][0]["scale"]["x"].dump(), "0.2");  // shortest form of the float
    const auto& rotation = document["sculptures"][0]["rotation"];
    std::vector<std::string> rotationMembers;
    for (const auto& member : rotation.items()) rotationMembers.push_back(member.key());
    EXPECT_EQ(rotationMembers, (std::vector<std::string>{"x", "y", "z", "w"}));
    // A quaternion holds the sine of half the angle, so this fits a turn of 0.7 radians about y.
    // The tolerance allows for the float the value was stored in.
    EXPECT_NEAR(rotation["y"].get<double>(), std::sin(0.35), 1e-6);
}

TEST_F(PoolMapDocumentTest, InnerPartitionNodeKeepsItsChildren) {
    auto map = MakeFilledMap(20, 20);
    auto inner = std::make_shared<BSPNode>();
    // The children are nodes that also stand in the list themselves, so the same node is reached
    // both as an entry and through its parent.
    inner->left = map->bspNodeList[0];
    inner->right = map->bspNodeList[1];
    map->bspNodeList.push_back(inner);
    const auto read = PoolMapDocument::FromJson(PoolMapDocument::ToJson(*map), "tree");
    ASSERT_NE(read, nullptr);
    const auto& readInner = read->bspNodeList.back();
    ASSERT_TRUE(readInner->left && readInner->right);
    EXPECT_EQ(readInner->right->roomType, RoomType::Museum);
    // A leaf must come back with a null child, not with an empty node in its place.
    EXPECT_FALSE(readInner->right->left);
}

// Each case spoils a good 20 x 20 document; the reader must refuse it and say why.
struct BadDocument {
    const char* name;
    // Gets a parsed copy to change and the good text, and returns the text to be read. Entries
    // with broken syntax leave the copy alone and cut or replace the text, since a parsed document
    // cannot hold invalid JSON.
    std::function<std::string(ordered_json&, const std::string& goodText)> spoil;
    // What the log must contain right after the document's name. The beginning of the fault is
    // enough, as in "not JSON (parse error", where the rest is the library's own wording.
    const char* fault;
};

// The indented form puts a space after each colon. The entry that nests brackets searches for
// "balls" with that space, so a compact dump would not match it.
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
         // The grids hold integers, so a fraction is refused rather than cut down to 1.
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
         // The number fits the JSON library's 64-bit integer but not an int, whose largest value
         // is 2147483647.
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
         // A 20 x 20 map needs 400 entries in each grid; without its last one, tileMap has 399.
         d["tileMap"].erase(d["tileMap"].size() - 1);
         return Dump(d);
     },
     "tileMap has 399 entries, expected 400"},
    {"grid for another size",
     [](ordered_json& d, const std::string&) {
         // Changing the height leaves the grids as they were, so 20 * 21 = 420 entries are
         // expected where 400 stand.
         d["height"] = 21;
         return Dump(d);
     },
     "tileMap has 400 entries, expected 420"},
    {"start outside",
     [](ordered_json& d, const std::string&) {
         // Cells count from 0, so 19 is the last valid x and 20 is the first one outside.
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
         // The max corner belongs to the area, so it must itself be a cell of the grid: 19 is
         // accepted, 20 is not.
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
         // The sign has to be tested before the grid sizes, or the fault would speak of a count
         // worked out from -20.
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

// Text with the marker 12345.5 at member, then the marker replaced by number:
// numbers the JSON library cannot hold must be written as text.
std::string WithNumberText(ordered_json& document, const std::function<ordered_json&(ordered_json&)>& member,
                           const std::string& number) {
    // The marker is exact in binary and prints as the seven characters replaced below. It must not
    // occur earlier in the text, because find takes the first match; if it were absent, replace
    // would throw.
    member(document) = 12345.5;
    std::string text = Dump(document);
    text.replace(text.find("12345.5"), 7, number);
    return text;
}

// Each inner pair starts with a string, so the library builds an object from the list. A list of
// such points has no string in front and becomes an array, which the slide entries below rely on.
ordered_json PointAt(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// The path down to the bracket that opens level 257: the document, balls
// and 254 arrays inside it are open.
std::string DeepPath() {
    // The document is level 1 and balls is level 2, so balls[0] is level 3 and level 257 carries
    // 255 indices.
    std::string path = "balls";
    for (int i = 0; i < 255; ++i) path += "[0]";
    return path + " nests deeper than 256 levels";
}
// Has to be defined before the table that takes its c_str(): objects in one source file are
// initialized in order, and the string must outlive the pointer.
const std::string kDeepBallsFault = DeepPath();

// Documents within JSON's reach that ask for more than a number, the grid or
// the game can hold.
const BadDocument kOversizedDocuments[] = {
    {"point beyond a double",
     [](ordered_json& d, const std::string&) {
         // A double ends near 1.8e308, so 3e400 cannot be assigned as a number and goes in as
         // text.
         return WithNumberText(d, [](ordered_json& m) -> ordered_json& { return m["slides"][0]["points"][3]["x"]; },
                               "3e400");
     },
     "slides[0].points[3].x is 3e400, outside the float range"},
    {"grid entry beyond a double",
     [](ordered_json& d, const std::string&) {
         return WithNumberText(d, [](ordered_json& m) -> ordered_json& { return m["levelMap"][5]; }, "-1e999");
     },
     "levelMap[5] is -1e999, outside the float range"},
    {"top-level member beyond a double",
     [](ordered_json& d, const std::string&) {
         // The fault quotes the number as it is spelled in the document, capital E and plus sign
         // included.
         return WithNumberText(d, [](ordered_json& m) -> ordered_json& { return m["cellSize"]; }, "2E+310");
     },
     "cellSize is 2E+310, outside the float range"},
    {"brackets nested past reason",
     [](ordered_json& d, const std::string&) {
         // The 300 brackets are never all closed, so the text is not valid JSON either. The depth
         // must be noticed while parsing, before the parser comes to the syntax error.
         std::string text = Dump(d);
         text.replace(text.find("\"balls\": ["), 10, "\"balls\": " + std::string(300, '['));
         return text;
     },
     kDeepBallsFault.c_str()},
    {"height beyond a float",
     [](ordered_json& d, const std::string&) {
         // 1e39 fits a double but not a float, which ends near 3.4e38, so it can be assigned
         // directly.
         d["waterAreas"][0]["waterHeight"] = 1e39;
         return Dump(d);
     },
     "waterAreas[0].waterHeight is 1e+39, outside the float range"},
    {"grid too wide",
     [](ordered_json& d, const std::string&) {
         // The grids no longer fit this width either, 400 entries against 6000, yet the limit on
         // the width is the fault that must be named.
         d["width"] = 300;
         return Dump(d);
     },
     "width is 300, must be at most 256"},
    {"cell size too large",
     [](ordered_json& d, const std::string&) {
         d["cellSize"] = 65;
         return Dump(d);
     },
     "cellSize is 65, must be at most 64"},
    {"floor level out of reach",
     [](ordered_json& d, const std::string&) {
         d["levelMap"][5] = 65;
         return Dump(d);
     },
     "levelMap[5] is 65, outside the levels -64..64"},
    {"spiral stair from the lowest int",
     [](ordered_json& d, const std::string&) {
         // The lowest int passes the 32-bit test, so the limit on levels has to catch it.
         d["stairspirals"][0]["startLevel"] = -2147483648LL;
         return Dump(d);
     },
     "stairspirals[0].startLevel is -2147483648, outside the levels -64..64"},
    {"ladder top out of reach",
     [](ordered_json& d, const std::string&) {
         d["ladders"][0]["topLevel"] = 1000;
         return Dump(d);
     },
     "ladders[0].topLevel is 1000, outside the levels -64..64"},
    {"nested partition level",
     [](ordered_json& d, const std::string&) {
         // The child is a copy, so list entry 0 keeps its good level and the fault can come only
         // from the node below entry 2.
         ordered_json child = d["bspNodeList"][0];
         child["level"] = -65;
         d["bspNodeList"][2]["right"] = child;
         return Dump(d);
     },
     "bspNodeList[2].right.level is -65, outside the levels -64..64"},
    {"island bigger than the grid",
     [](ordered_json& d, const std::string&) {
         d["islands"][0]["sizeX"] = 2000;
         d["islands"][0]["sizeY"] = 2000;
         return Dump(d);
     },
     "islands[0] of 2000 x 2000 cells from (4, 5) runs past the 20 x 20 grid"},
    {"island past the edge",
     [](ordered_json& d, const std::string&) {
         // The island is 4 cells deep, so from row 17 it would end at 17 + 4 = 21; row 16 is the
         // last that fits.
         d["islands"][1]["cell"]["y"] = 17;
         return Dump(d);
     },
     "islands[1] of 2 x 4 cells from (6, 17) runs past the 20 x 20 grid"},
    {"island of no cells",
     [](ordered_json& d, const std::string&) {
         d["islands"][1]["sizeX"] = 0;
         return Dump(d);
     },
     "islands[1] is 0 x 4 cells, must be at least 1 x 1"},
    {"water corners swapped",
     [](ordered_json& d, const std::string&) {
         // Both corners stay inside the grid, which leaves their order as the one thing wrong.
         std::swap(d["waterAreas"][0]["minCell"], d["waterAreas"][0]["maxCell"]);
         return Dump(d);
     },
     "waterAreas[0] has minCell (5, 6) beyond maxCell (2, 3)"},
    {"water areas by the hundred",
     [](ordered_json& d, const std::string&) {
         // Copied out first, because the next line replaces the list it comes from. The limit is 2
         // * 400 = 800 records, and 801 is the first count beyond it.
         const ordered_json whole = d["waterAreas"][1];
         d["waterAreas"] = ordered_json::array();
         for (int i = 0; i < 801; ++i) d["waterAreas"].push_back(whole);
         return d.dump();
     },
     "waterAreas has 801 records, more than 2 per cell of the 20 x 20 grid"},
    {"water areas building more than the grid",
     [](ordered_json& d, const std::string&) {
         // Four areas are far below the limit on records, so this reaches the limit on objects. An
         // area builds one object per cell and one more: the corners (2, 3) and (5, 6) span 16
         // cells and give 17, the whole grid gives 401.
         d["waterAreas"].push_back(d["waterAreas"][1]);
         d["waterAreas"].push_back(d["waterAreas"][1]);
         return Dump(d);
     },
     // 17 + 3 x 401 water objects, 12 island floors, 13 other records.
     "the records build 1245 objects, more than 2 per cell of the 20 x 20 grid"},
    {"path longer than the grid's cells",
     [](ordered_json& d, const std::string&) {
         // The start cell is a valid cell, so the repeats break nothing but the count: 4 cells
         // were there, and 801 more make 805.
         for (int i = 0; i < 801; ++i) d["debugPathCells"].push_back(d["startCell"]);
         return Dump(d);
     },
     "debugPathCells has 805 records, more than 2 per cell of the 20 x 20 grid"},
    {"slide of endless sides",
     [](ordered_json& d, const std::string&) {
         d["slides"][0]["sides"] = 2147483647;
         return Dump(d);
     },
     "slides[0].sides is 2147483647, must be within 3..64"},
    {"slide of two sides",
     [](ordered_json& d, const std::string&) {
         d["slides"][1]["sides"] = 2;
         return Dump(d);
     },
     "slides[1].sides is 2, must be within 3..64"},
    {"slide without a radius",
     [](ordered_json& d, const std::string&) {
         d["slides"][1]["radius"] = 0;
         return Dump(d);
     },
     "slides[1].radius is 0, must be greater than 0 and at most 16"},
    {"slide point far out",
     [](ordered_json& d, const std::string&) {
         d["slides"][0]["points"][2]["y"] = -200000;
         return Dump(d);
     },
     "slides[0].points[2].y is -200000, beyond \u00b1100000"},
    {"slide of too many points",
     [](ordered_json& d, const std::string&) {
         d["slides"][0]["points"] = ordered_json::array();
         // The points lie 0.001 apart, about 5 units in all, so the number of points is over its
         // limit while the length is not.
         for (int i = 0; i < 5000; ++i) d["slides"][0]["points"].push_back(PointAt(1, 2, 0.001f * i));
         return d.dump();
     },
     "slides[0].points has 5000 entries, more than 4096"},
    {"slide too long",
     [](ordered_json& d, const std::string&) {
         // Each end is well within the limit on coordinates; the distance between them is what
         // exceeds 20000.
         d["slides"][1]["points"] = {PointAt(0, 0, -15000), PointAt(0, 0, 15000)};
         return Dump(d);
     },
     "slides[1] is 30000 units long, more than 20000"},
    {"slides too long together",
     [](ordered_json& d, const std::string&) {
         // Each slide is 19000 units long and passes alone; four of them make 76000.
         ordered_json slide = d["slides"][0];
         slide["points"] = {PointAt(0, 0, 0), PointAt(0, 19000, 0)};
         d["slides"] = {slide, slide, slide, slide};
         return Dump(d);
     },
     "slides are 76000 units long in all, more than 65536"},
    {"slides of too much tube together",
     [](ordered_json& d, const std::string&) {
         // The lengths add up to 38000, which is allowed, but 38000 * 64 sides = 2432000. The
         // limit of 1966080 is 65536 units at 30 sides.
         ordered_json slide = d["slides"][0];
         slide["points"] = {PointAt(0, 0, 0), PointAt(0, 19000, 0)};
         slide["sides"] = 64;
         d["slides"] = {slide, slide};
         return Dump(d);
     },
     "slides' tubes are 2432000 units long times their sides in all, more than 1966080"},
    {"slides of too many points together",
     [](ordered_json& d, const std::string&) {
         // With 4000 points a slide stays under its own limit of 4096, and 17 of them make 68000.
         // All points coincide, so no length is added.
         ordered_json slide = d["slides"][0];
         slide["points"] = ordered_json::array();
         for (int i = 0; i < 4000; ++i) slide["points"].push_back(PointAt(0, 0, 0));
         d["slides"] = ordered_json::array();
         for (int i = 0; i < 17; ++i) d["slides"].push_back(slide);
         return d.dump();
     },
     "slides have 68000 points in all, more than 65536"},
    {"slides by the thousand",
     [](ordered_json& d, const std::string&) {
         // Two points and one unit of length per slide keep the totals of points and length low,
         // so the number of slides is what is refused.
         ordered_json slide = d["slides"][0];
         slide["points"] = {PointAt(0, 0, 0), PointAt(0, 1, 0)};
         d["slides"] = ordered_json::array();
         for (int i = 0; i < 1025; ++i) d["slides"].push_back(slide);
         return d.dump();
     },
     "slides has 1025 records, more than 1024"},
    {"divider far out",
     [](ordered_json& d, const std::string&) {
         d["ceilingDividers"][1]["scale"]["z"] = 1e6;
         return Dump(d);
     },
     "ceilingDividers[1].scale.z is 1000000, beyond \u00b1100000"},
    {"sculpture far out",
     [](ordered_json& d, const std::string&) {
         // 3e38 still fits a float, so the range test lets it through and the limit on coordinates
         // must refuse it.
         d["sculptures"][0]["position"]["x"] = 3e38;
         return Dump(d);
     },
     "sculptures[0].position.x is 3e+38, beyond \u00b1100000"},
};

// The good text is made once and parsed anew for each entry, so a change made by one entry cannot
// reach the next.
void ExpectEveryDocumentRefused(std::span<const BadDocument> documents) {
    const std::string good = PoolMapDocument::ToJson(*MakeFilledMap(20, 20));
    for (const BadDocument& bad : documents) {
        // Without this the errors of earlier entries would count below, and an old message could
        // satisfy the search.
        Debug::Clear();
        ordered_json document = ordered_json::parse(good);
        const std::string text = bad.spoil(document, good);
        EXPECT_EQ(PoolMapDocument::FromJson(text, "Stages/stage_03"), nullptr) << bad.name;
        const std::string expected = std::string("Bad map document \"Stages/stage_03\": ") + bad.fault;
        EXPECT_TRUE(Debug::Contains(expected, LogLevel::Error))
            << bad.name << ": expected \"" << expected << "\", got \""
            << (Debug::Entries().empty() ? std::string("nothing") : Debug::Entries().back().message) << "\"";
        // One document gives one error: reading ends at the first fault instead of listing those
        // that follow from it.
        EXPECT_EQ(Debug::Count(LogLevel::Error), 1) << bad.name;
    }
}

TEST_F(PoolMapDocumentTest, BadDocumentsAreRefusedWithTheirFault) { ExpectEveryDocumentRefused(kBadDocuments); }

TEST_F(PoolMapDocumentTest, DocumentsBeyondTheLimitsAreRefusedWithTheirFault) {
    ExpectEveryDocumentRefused(kOversizedDocuments);
}

// The largest of each limit is still a map.
TEST_F(PoolMapDocumentTest, DocumentsAtTheLimitsAreRead) {
    ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    document["cellSize"] = 64;
    document["levelMap"][0] = -64;
    document["levelMap"][1] = 64;
    document["slides"][0]["sides"] = 64;
    document["slides"][0]["radius"] = 16;
    document["slides"][1]["sides"] = 3;
    // Exactly 20000 units long, the most a single slide may have.
    document["slides"][1]["points"] = {PointAt(0, 0, -10000), PointAt(0, 0, 10000)};
    // The 2 x 4 island now ends on the far edges: 18 + 2 = 20 and 16 + 4 = 20.
    document["islands"][1]["cell"] = {{"x", 18}, {"y", 16}};
    document["sculptures"][0]["position"]["y"] = -100000;
    document["waterAreas"][0]["waterHeight"] = 100000;
    EXPECT_NE(PoolMapDocument::FromJson(document.dump(), "at the limits"), nullptr)
        << (Debug::Entries().empty() ? std::string() : Debug::Entries().back().message);

    // The whole length of slides at the generator's 30 sides.
    ordered_json slide = document["slides"][0];
    slide["sides"] = 30;
    // Four slides of 16384 units make 65536, and 65536 * 30 sides = 1966080, so both totals are
    // reached at once.
    slide["points"] = {PointAt(0, 0, 0), PointAt(0, 16384, 0)};
    document["slides"] = {slide, slide, slide, slide};
    EXPECT_NE(PoolMapDocument::FromJson(document.dump(), "tubes at the limit"), nullptr)
        << (Debug::Entries().empty() ? std::string() : Debug::Entries().back().message);
}

// Each case spoils a good map in memory; a writer must not write what no
// reader would take back.
struct UnwritableMap {
    const char* name;
    // Works on the map itself, since JSON has no form for NaN or infinity and a parsed document
    // could not carry them.
    std::function<void(PoolMapData&)> spoil;
    const char* fault;
};

// The names cover different ways to break UTF-8: DF without the continuation byte it calls for, a
// three-byte character cut after two, C0 AF as a two-byte form of the slash, ED A0 80 for the
// surrogate U+D800, and F4 90 80 80 for U+110000, one past the last code point. "Stra\xDF" and "e"
// are separate literals because a hex escape would otherwise take in the e as another digit.
const UnwritableMap kUnwritableMaps[] = {
    {"height not a number", [](PoolMapData& m) { m.waterAreas[1].waterHeight = std::nanf(""); },
     "waterAreas[1].waterHeight is nan, beyond \u00b1100000"},
    {"infinite point", [](PoolMapData& m) { m.slides[0].points[4].z = -INFINITY; },
     "slides[0].points[4].z is -inf, beyond \u00b1100000"},
    {"infinite knot", [](PoolMapData& m) { m.slides[1].knots[2].y = INFINITY; },
     "slides[1].knots[2] is not a finite point"},
    {"rotation not a number", [](PoolMapData& m) { m.sculptures[0].rotation.w = std::nanf(""); },
     "sculptures[0].rotation is not a finite rotation"},
    {"name in Latin-1", [](PoolMapData& m) { m.mapName = "Stra\xDF" "e"; }, "mapName is not UTF-8 text"},
    {"name cut inside a character", [](PoolMapData& m) { m.mapName = "Main \xE2\x80"; },
     "mapName is not UTF-8 text"},
    {"overlong slash", [](PoolMapData& m) { m.slides[1].slideName = "a\xC0\xAF"; },
     "slides[1].slideName is not UTF-8 text"},
    {"surrogate half", [](PoolMapData& m) { m.slides[0].slideName = "\xED\xA0\x80"; },
     "slides[0].slideName is not UTF-8 text"},
    {"past the last code point", [](PoolMapData& m) { m.mapName = "\xF4\x90\x80\x80"; },
     "mapName is not UTF-8 text"},
    {"spiral stair from the lowest int",
     [](PoolMapData& m) { m.stairspirals[1].startLevel = std::numeric_limits<int>::min(); },
     "stairspirals[1].startLevel is -2147483648, outside the levels -64..64"},
    {"cell size zero", [](PoolMapData& m) { m.cellSize = 0; }, "cellSize is 0, must be greater than 0"},
};

TEST_F(PoolMapDocumentTest, MapsNoReaderWouldTakeBackAreNotWritten) {
    // The good map must pass first, or a CanWrite that refused everything would satisfy the loop
    // below.
    EXPECT_TRUE(PoolMapDocument::CanWrite(*MakeFilledMap(20, 20), "Maps/good.json"));
    for (const UnwritableMap& bad : kUnwritableMaps) {
        Debug::Clear();
        auto map = MakeFilledMap(20, 20);
        bad.spoil(*map);
        EXPECT_FALSE(PoolMapDocument::CanWrite(*map, "Maps/map_1.json")) << bad.name;
        // The path given to CanWrite comes back in the message, followed by the same kind of field
        // path and limit that the reader reports.
        const std::string expected =
            std::string("Map not written to \"Maps/map_1.json\", it could not be read back: ") + bad.fault;
        EXPECT_TRUE(Debug::Contains(expected, LogLevel::Error))
            << bad.name << ": expected \"" << expected << "\", got \""
            << (Debug::Entries().empty() ? std::string("nothing") : Debug::Entries().back().message) << "\"";
    }
}

TEST_F(PoolMapDocumentTest, UnknownMembersAndNullNamesAreAccepted) {
    ordered_json document = ordered_json::parse(PoolMapDocument::ToJson(*MakeFilledMap(20, 20)));
    // The reader is strict about members it needs but passes over ones it does not know, so notes
    // added to a document do no harm.
    document["editorNote"] = "kept by hand";
    // A null in place of a name is read as an empty string, not refused as a wrong type.
    document["mapName"] = nullptr;
    const auto read = PoolMapDocument::FromJson(document.dump(), "extra");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->mapName.empty());
}

}  // namespace
