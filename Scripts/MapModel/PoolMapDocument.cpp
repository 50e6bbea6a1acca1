#include "Scripts/MapModel/PoolMapDocument.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Scripts/MapModel/JsonDocumentParser.h"
#include "Scripts/MapModel/PoolMapLimits.h"
#include "engine/core/Log.h"

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

constexpr int kMaxPartitionDepth = 64;

// ---- Writing ----

// The float's shortest decimal form as a double, so the text shows 1.2
// rather than 1.2000000476837158 and still reads back to the same float.
double ShortestDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

OrderedJson ToValue(float value) { return ShortestDouble(value); }

template <typename Enum>
requires std::is_enum_v<Enum> OrderedJson ToValue(Enum value) { return static_cast<int>(value); }

OrderedJson ToValue(const glm::ivec2& v) { return {{"x", v.x}, {"y", v.y}}; }

OrderedJson ToValue(const glm::vec3& v) { return {{"x", ToValue(v.x)}, {"y", ToValue(v.y)}, {"z", ToValue(v.z)}}; }

OrderedJson ToValue(const glm::quat& q) {
    return {{"x", ToValue(q.x)}, {"y", ToValue(q.y)}, {"z", ToValue(q.z)}, {"w", ToValue(q.w)}};
}

OrderedJson ToValue(const engine::RectInt& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

// Element writers, declared ahead of the list writer that calls them.
OrderedJson ToValue(const WaterAreaData& value);
OrderedJson ToValue(const SlideData& value);
OrderedJson ToValue(const IslandData& value);
OrderedJson ToValue(const StairSpiralData& value);
OrderedJson ToValue(const LadderData& value);
OrderedJson ToValue(const FloatRingData& value);
OrderedJson ToValue(const BallData& value);
OrderedJson ToValue(const MuseumObjectData& value);
OrderedJson ToValue(const CeilingDividerData& value);
OrderedJson ToValue(const SculptureData& value);
OrderedJson ToValue(const std::shared_ptr<BSPNode>& value);

template <typename T>
OrderedJson ToValue(const std::vector<T>& list) {
    OrderedJson array = OrderedJson::array();
    for (const T& element : list) array.push_back(ToValue(element));
    return array;
}

OrderedJson ToValue(const std::vector<int>& grid) { return grid; }

OrderedJson ToValue(const WaterAreaData& w) {
    return {{"minCell", ToValue(w.minCell)},
            {"maxCell", ToValue(w.maxCell)},
            {"waterLevel", w.waterLevel},
            {"waterHeight", ToValue(w.waterHeight)}};
}

OrderedJson ToValue(const SlideData& s) {
    return {{"slideName", s.slideName},      {"startCell", ToValue(s.startCell)},
            {"endCell", ToValue(s.endCell)}, {"startLevel", s.startLevel},
            {"endLevel", s.endLevel},        {"materialIndex", s.materialIndex},
            {"points", ToValue(s.points)},   {"knots", ToValue(s.knots)},
            {"radius", ToValue(s.radius)},   {"sides", s.sides},
            {"type", ToValue(s.type)},       {"leftRail", s.leftRail},
            {"rightRail", s.rightRail}};
}

OrderedJson ToValue(const IslandData& i) {
    return {{"cell", ToValue(i.cell)},
            {"level", i.level},
            {"sizeX", i.sizeX},
            {"sizeY", i.sizeY},
            {"prefabIndex", i.prefabIndex},
            {"hasLadder", i.hasLadder},
            {"direction", ToValue(i.direction)}};
}

OrderedJson ToValue(const StairSpiralData& s) {
    return {{"cell", ToValue(s.cell)},
            {"startLevel", s.startLevel},
            {"endLevel", s.endLevel},
            {"prefabIndex", s.prefabIndex},
            {"direction", ToValue(s.direction)}};
}

OrderedJson ToValue(const LadderData& l) {
    return {{"cell", ToValue(l.cell)},
            {"bottomLevel", l.bottomLevel},
            {"topLevel", l.topLevel},
            {"prefabIndex", l.prefabIndex},
            {"direction", ToValue(l.direction)}};
}

OrderedJson ToValue(const FloatRingData& f) {
    return {{"cell", ToValue(f.cell)}, {"level", f.level}, {"prefabIndex", f.prefabIndex}};
}

OrderedJson ToValue(const BallData& b) { return {{"cell", ToValue(b.cell)}, {"prefabIndex", b.prefabIndex}}; }

OrderedJson ToValue(const MuseumObjectData& m) {
    return {{"cell", ToValue(m.cell)},
            {"level", m.level},
            {"prefabIndex", m.prefabIndex},
            {"type", ToValue(m.type)},
            {"direction", ToValue(m.direction)}};
}

OrderedJson ToValue(const CeilingDividerData& c) {
    return {{"position", ToValue(c.position)},
            {"scale", ToValue(c.scale)},
            {"direction", ToValue(c.direction)},
            {"prefabIndex", c.prefabIndex}};
}

OrderedJson ToValue(const SculptureData& s) {
    return {{"prefabIndex", s.prefabIndex}, {"position", ToValue(s.position)}, {"rotation", ToValue(s.rotation)},
            {"scale", ToValue(s.scale)},    {"roomRect", ToValue(s.roomRect)}, {"level", s.level}};
}

OrderedJson ToValue(const std::shared_ptr<BSPNode>& node) {
    if (!node) return nullptr;
    return {{"nodeNo", node->nodeNo},
            {"level", node->level},
            {"rect", ToValue(node->rect)},
            {"left", ToValue(node->left)},
            {"right", ToValue(node->right)},
            {"room", ToValue(node->room)},
            {"roomType", ToValue(node->roomType)}};
}

// ---- Reading ----

// Why a document was refused: the path of the member at fault, built
// outward as the failure returns, and what is wrong with it.
struct ReadFault {
    std::string path;
    std::string problem;

    bool Set(std::string text) {
        problem = std::move(text);
        return false;
    }

    bool Within(std::string_view member) {
        const bool joinWithDot = !path.empty() && path.front() != '[';
        path = std::string(member) + (joinWithDot ? "." : "") + path;
        return false;
    }

    std::string Message() const { return (path.empty() ? "the document" : path) + " " + problem; }
};

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a decimal number";
        default:
            return "a number";
    }
}

bool WrongType(const Json& value, std::string_view expected, ReadFault& fault) {
    return fault.Set("is " + Describe(value) + ", expected " + std::string(expected));
}

bool ReadValue(const Json& value, int& out, ReadFault& fault) {
    if (!value.is_number_integer()) return WrongType(value, "an integer", fault);
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                             : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!inRange) return fault.Set("is " + value.dump() + ", outside the 32-bit range");
    out = value.get<int>();
    return true;
}

bool ReadValue(const Json& value, float& out, ReadFault& fault) {
    if (!value.is_number()) return WrongType(value, "a number", fault);
    const double number = value.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        return fault.Set("is " + value.dump() + ", outside the float range");
    out = static_cast<float>(number);
    return true;
}

bool ReadValue(const Json& value, bool& out, ReadFault& fault) {
    if (!value.is_boolean()) return WrongType(value, "a boolean", fault);
    out = value.get<bool>();
    return true;
}

// null stands for an absent name.
bool ReadValue(const Json& value, std::string& out, ReadFault& fault) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return WrongType(value, "a string", fault);
    out = value.get_ref<const std::string&>();
    return true;
}

// Codes outside the named values are kept: their consumers give each such
// value a defined meaning (a spiral stair with another direction is not turned).
template <typename Enum>
bool ReadEnum(const Json& value, Enum& out, ReadFault& fault) {
    int code = 0;
    if (!ReadValue(value, code, fault)) return false;
    out = static_cast<Enum>(code);
    return true;
}

bool ReadValue(const Json& value, Direction& out, ReadFault& fault) { return ReadEnum(value, out, fault); }
bool ReadValue(const Json& value, RoomType& out, ReadFault& fault) { return ReadEnum(value, out, fault); }
bool ReadValue(const Json& value, SlideType& out, ReadFault& fault) { return ReadEnum(value, out, fault); }
bool ReadValue(const Json& value, MuseumObjectType& out, ReadFault& fault) { return ReadEnum(value, out, fault); }

bool ExpectObject(const Json& value, ReadFault& fault) {
    return value.is_object() || WrongType(value, "an object", fault);
}

// Element readers, declared ahead of the list reader that calls them.
bool ReadValue(const Json& value, WaterAreaData& out, ReadFault& fault);
bool ReadValue(const Json& value, SlideData& out, ReadFault& fault);
bool ReadValue(const Json& value, IslandData& out, ReadFault& fault);
bool ReadValue(const Json& value, StairSpiralData& out, ReadFault& fault);
bool ReadValue(const Json& value, LadderData& out, ReadFault& fault);
bool ReadValue(const Json& value, FloatRingData& out, ReadFault& fault);
bool ReadValue(const Json& value, BallData& out, ReadFault& fault);
bool ReadValue(const Json& value, MuseumObjectData& out, ReadFault& fault);
bool ReadValue(const Json& value, CeilingDividerData& out, ReadFault& fault);
bool ReadValue(const Json& value, SculptureData& out, ReadFault& fault);
bool ReadValue(const Json& value, std::shared_ptr<BSPNode>& out, ReadFault& fault);
bool ReadValue(const Json& value, glm::ivec2& out, ReadFault& fault);
bool ReadValue(const Json& value, glm::vec3& out, ReadFault& fault);

template <typename T>
bool ReadMember(const Json& object, const char* name, T& out, ReadFault& fault) {
    const auto member = object.find(name);
    if (member == object.end()) return fault.Set("is missing") || fault.Within(name);
    return ReadValue(*member, out, fault) || fault.Within(name);
}

template <typename T>
bool ReadValue(const Json& value, std::vector<T>& out, ReadFault& fault) {
    if (!value.is_array()) return WrongType(value, "an array", fault);
    out.clear();
    out.resize(value.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (!ReadValue(value[i], out[i], fault)) return fault.Within(fmt::format("[{}]", i));
    }
    return true;
}

bool ReadValue(const Json& value, glm::ivec2& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "x", out.x, fault) && ReadMember(value, "y", out.y, fault);
}

bool ReadValue(const Json& value, glm::vec3& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "x", out.x, fault) && ReadMember(value, "y", out.y, fault) &&
           ReadMember(value, "z", out.z, fault);
}

bool ReadValue(const Json& value, glm::quat& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "x", out.x, fault) && ReadMember(value, "y", out.y, fault) &&
           ReadMember(value, "z", out.z, fault) && ReadMember(value, "w", out.w, fault);
}

bool ReadValue(const Json& value, engine::RectInt& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "x", out.x, fault) && ReadMember(value, "y", out.y, fault) &&
           ReadMember(value, "width", out.width, fault) && ReadMember(value, "height", out.height, fault);
}

bool ReadValue(const Json& value, WaterAreaData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "minCell", out.minCell, fault) &&
           ReadMember(value, "maxCell", out.maxCell, fault) && ReadMember(value, "waterLevel", out.waterLevel, fault) &&
           ReadMember(value, "waterHeight", out.waterHeight, fault);
}

bool ReadValue(const Json& value, SlideData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "slideName", out.slideName, fault) &&
           ReadMember(value, "startCell", out.startCell, fault) && ReadMember(value, "endCell", out.endCell, fault) &&
           ReadMember(value, "startLevel", out.startLevel, fault) &&
           ReadMember(value, "endLevel", out.endLevel, fault) &&
           ReadMember(value, "materialIndex", out.materialIndex, fault) &&
           ReadMember(value, "points", out.points, fault) && ReadMember(value, "knots", out.knots, fault) &&
           ReadMember(value, "radius", out.radius, fault) && ReadMember(value, "sides", out.sides, fault) &&
           ReadMember(value, "type", out.type, fault) && ReadMember(value, "leftRail", out.leftRail, fault) &&
           ReadMember(value, "rightRail", out.rightRail, fault);
}

bool ReadValue(const Json& value, IslandData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "level", out.level, fault) && ReadMember(value, "sizeX", out.sizeX, fault) &&
           ReadMember(value, "sizeY", out.sizeY, fault) && ReadMember(value, "prefabIndex", out.prefabIndex, fault) &&
           ReadMember(value, "hasLadder", out.hasLadder, fault) && ReadMember(value, "direction", out.direction, fault);
}

bool ReadValue(const Json& value, StairSpiralData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "startLevel", out.startLevel, fault) &&
           ReadMember(value, "endLevel", out.endLevel, fault) &&
           ReadMember(value, "prefabIndex", out.prefabIndex, fault) &&
           ReadMember(value, "direction", out.direction, fault);
}

bool ReadValue(const Json& value, LadderData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "bottomLevel", out.bottomLevel, fault) &&
           ReadMember(value, "topLevel", out.topLevel, fault) &&
           ReadMember(value, "prefabIndex", out.prefabIndex, fault) &&
           ReadMember(value, "direction", out.direction, fault);
}

bool ReadValue(const Json& value, FloatRingData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "level", out.level, fault) && ReadMember(value, "prefabIndex", out.prefabIndex, fault);
}

bool ReadValue(const Json& value, BallData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "prefabIndex", out.prefabIndex, fault);
}

bool ReadValue(const Json& value, MuseumObjectData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "cell", out.cell, fault) &&
           ReadMember(value, "level", out.level, fault) && ReadMember(value, "prefabIndex", out.prefabIndex, fault) &&
           ReadMember(value, "type", out.type, fault) && ReadMember(value, "direction", out.direction, fault);
}

bool ReadValue(const Json& value, CeilingDividerData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "position", out.position, fault) &&
           ReadMember(value, "scale", out.scale, fault) && ReadMember(value, "direction", out.direction, fault) &&
           ReadMember(value, "prefabIndex", out.prefabIndex, fault);
}

bool ReadValue(const Json& value, SculptureData& out, ReadFault& fault) {
    return ExpectObject(value, fault) && ReadMember(value, "prefabIndex", out.prefabIndex, fault) &&
           ReadMember(value, "position", out.position, fault) && ReadMember(value, "rotation", out.rotation, fault) &&
           ReadMember(value, "scale", out.scale, fault) && ReadMember(value, "roomRect", out.roomRect, fault) &&
           ReadMember(value, "level", out.level, fault);
}

bool ReadNode(const Json& value, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault);

// A child is null when absent.
bool ReadChild(const Json& node, const char* name, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault) {
    const auto child = node.find(name);
    if (child == node.end()) return fault.Set("is missing") || fault.Within(name);
    if (child->is_null()) return true;
    return ReadNode(*child, out, depth + 1, fault) || fault.Within(name);
}

bool ReadNode(const Json& value, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault) {
    if (depth > kMaxPartitionDepth) return fault.Set(fmt::format("nests deeper than {} levels", kMaxPartitionDepth));
    if (!ExpectObject(value, fault)) return false;
    auto node = std::make_shared<BSPNode>();
    const bool read =
        ReadMember(value, "nodeNo", node->nodeNo, fault) && ReadMember(value, "level", node->level, fault) &&
        ReadMember(value, "rect", node->rect, fault) && ReadChild(value, "left", node->left, depth, fault) &&
        ReadChild(value, "right", node->right, depth, fault) && ReadMember(value, "room", node->room, fault) &&
        ReadMember(value, "roomType", node->roomType, fault);
    if (read) out = std::move(node);
    return read;
}

bool ReadValue(const Json& value, std::shared_ptr<BSPNode>& out, ReadFault& fault) {
    return ReadNode(value, out, 0, fault);
}

bool ReadMap(const Json& document, PoolMapData& map, ReadFault& fault) {
    return ExpectObject(document, fault) && ReadMember(document, "stageNo", map.stageNo, fault) &&
           ReadMember(document, "mapName", map.mapName, fault) && ReadMember(document, "width", map.width, fault) &&
           ReadMember(document, "height", map.height, fault) && ReadMember(document, "cellSize", map.cellSize, fault) &&
           ReadMember(document, "seed", map.seed, fault) && ReadMember(document, "tileMap", map.tileMap, fault) &&
           ReadMember(document, "levelMap", map.levelMap, fault) &&
           ReadMember(document, "shapeMap", map.shapeMap, fault) &&
           ReadMember(document, "edgeMap", map.edgeMap, fault) &&
           ReadMember(document, "roomTypeMap", map.roomTypeMap, fault) &&
           ReadMember(document, "holeMap", map.holeMap, fault) &&
           ReadMember(document, "slideMap", map.slideMap, fault) &&
           ReadMember(document, "startCell", map.startCell, fault) &&
           ReadMember(document, "goalCell", map.goalCell, fault) &&
           ReadMember(document, "waterAreas", map.waterAreas, fault) &&
           ReadMember(document, "slides", map.slides, fault) && ReadMember(document, "islands", map.islands, fault) &&
           ReadMember(document, "stairspirals", map.stairspirals, fault) &&
           ReadMember(document, "ladders", map.ladders, fault) &&
           ReadMember(document, "floatRings", map.floatRings, fault) &&
           ReadMember(document, "balls", map.balls, fault) &&
           ReadMember(document, "museumObjects", map.museumObjects, fault) &&
           ReadMember(document, "bspNodeList", map.bspNodeList, fault) &&
           ReadMember(document, "ceilingDividers", map.ceilingDividers, fault) &&
           ReadMember(document, "sculptures", map.sculptures, fault) &&
           ReadMember(document, "debugReachableCells", map.debugReachableCells, fault) &&
           ReadMember(document, "debugPathCells", map.debugPathCells, fault);
}

void ReportBadDocument(const std::string& documentName, const std::string& fault) {
    engine::Debug::LogError("Bad map document \"" + documentName + "\": " + fault);
}

}  // namespace

std::string PoolMapDocument::ToJson(const PoolMapData& map) {
    OrderedJson document = {
        {"stageNo", map.stageNo},
        {"mapName", map.mapName},
        {"width", map.width},
        {"height", map.height},
        {"cellSize", map.cellSize},
        {"seed", map.seed},
        {"tileMap", ToValue(map.tileMap)},
        {"levelMap", ToValue(map.levelMap)},
        {"shapeMap", ToValue(map.shapeMap)},
        {"edgeMap", ToValue(map.edgeMap)},
        {"roomTypeMap", ToValue(map.roomTypeMap)},
        {"holeMap", ToValue(map.holeMap)},
        {"slideMap", ToValue(map.slideMap)},
        {"startCell", ToValue(map.startCell)},
        {"goalCell", ToValue(map.goalCell)},
        {"waterAreas", ToValue(map.waterAreas)},
        {"slides", ToValue(map.slides)},
        {"islands", ToValue(map.islands)},
        {"stairspirals", ToValue(map.stairspirals)},
        {"ladders", ToValue(map.ladders)},
        {"floatRings", ToValue(map.floatRings)},
        {"balls", ToValue(map.balls)},
        {"museumObjects", ToValue(map.museumObjects)},
        {"bspNodeList", ToValue(map.bspNodeList)},
        {"ceilingDividers", ToValue(map.ceilingDividers)},
        {"sculptures", ToValue(map.sculptures)},
        {"debugReachableCells", ToValue(map.debugReachableCells)},
        {"debugPathCells", ToValue(map.debugPathCells)},
    };
    return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

std::shared_ptr<PoolMapData> PoolMapDocument::FromJson(const std::string& text, const std::string& documentName) {
    std::string fault;
    const std::optional<Json> document = JsonDocumentParser::Parse(text, fault);
    if (!document) {
        ReportBadDocument(documentName, fault);
        return nullptr;
    }
    auto map = std::make_shared<PoolMapData>();
    ReadFault readFault;
    if (!ReadMap(*document, *map, readFault)) {
        ReportBadDocument(documentName, readFault.Message());
        return nullptr;
    }
    if (fault = PoolMapLimits::FirstFault(*map); !fault.empty()) {
        ReportBadDocument(documentName, fault);
        return nullptr;
    }
    return map;
}

bool PoolMapDocument::CanWrite(const PoolMapData& map, const std::string& documentName) {
    const std::string fault = PoolMapLimits::FirstFault(map);
    if (fault.empty()) return true;
    engine::Debug::LogError("Map not written to \"" + documentName + "\", it could not be read back: " + fault);
    return false;
}
