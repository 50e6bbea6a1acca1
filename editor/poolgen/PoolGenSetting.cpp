/*
 * Ties each option name to a PoolMapGenerator member through a member pointer, with its range and,
 * for lists, a default length. The kind of pointer held in field steers the rest: how Parse reads
 * the text, which member Apply writes and how the help describes it. Parse and Apply have to agree
 * on the value type: int for int fields and list lengths, float and bool for their own. The bounds
 * are doubles, so one range test serves ints and floats.
 */
#include "editor/poolgen/PoolGenSetting.h"

#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "Scripts/Generation/PropTemplateCounts.h"
#include "Scripts/MapModel/PoolMapLimits.h"

namespace {

using G = PoolMapGenerator;

// Grids below 8 cells leave no room for the partition's room draws; the
// readers take no larger grid or cell size than the map limits.
constexpr double kMinGrid = 8;
constexpr double kMaxGrid = PoolMapLimits::kMaxGridSide;
constexpr double kMaxCellSize = PoolMapLimits::kMaxCellSize;
// A double holds every 32-bit int exactly, so range tests at the limits are exact and -kIntMax - 1
// is INT_MIN.
constexpr double kIntMax = INT_MAX;
// Bounds the number of objects Apply creates for one list.
constexpr double kMaxTemplates = 1000;

// Takes the text only when all of it is one number: "12" passes, while "", " 12", "+12" and "12px"
// give nothing, as does a number too large for T. from_chars ignores the locale, so the decimal
// mark is a dot everywhere.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::string FormatBound(double v) {
    return v == kIntMax ? "2147483647" : v == -kIntMax - 1 ? "-2147483648" : fmt::format("{}", v);
}

}  // namespace

const std::vector<PoolGenSetting>& PoolGenSetting::All() {
    // Built on the first call and never changed, because Find hands out pointers into it. The
    // fifth value is given for template lists alone.
    static const std::vector<PoolGenSetting> settings = {
        {"stageNo", &G::stageNo, 1, kIntMax},
        {"width", &G::width, kMinGrid, kMaxGrid},
        {"height", &G::height, kMinGrid, kMaxGrid},
        {"cellSize", &G::cellSize, 1, kMaxCellSize},
        {"seed", &G::seed, -kIntMax - 1, kIntMax},
        {"showDebugSplit", &G::showDebugSplit, 0, 1},
        {"showLeafRooms", &G::showLeafRooms, 0, 1},
        {"debugHeightStep", &G::debugHeightStep, 0.05, 1},
        {"debugLineHeight", &G::debugLineHeight, 0, 1000},
        {"debugColorStrength", &G::debugColorStrength, 0, 1},
        {"floatRingPrefabs", &G::floatRingPrefabs, 0, kMaxTemplates, PropTemplateCounts::floatRings},
        {"maxFloatRings", &G::maxFloatRings, 0, kIntMax},
        {"ballPrefabs", &G::ballPrefabs, 0, kMaxTemplates, PropTemplateCounts::balls},
        {"maxBalls", &G::maxBalls, 0, kIntMax},
        {"museumStandPrefabs", &G::museumStandPrefabs, 0, kMaxTemplates, PropTemplateCounts::museumStands},
        {"museumItemPrefabs", &G::museumItemPrefabs, 0, kMaxTemplates, PropTemplateCounts::museumItems},
        {"museumPaintingPrefabs", &G::museumPaintingPrefabs, 0, kMaxTemplates, PropTemplateCounts::museumPaintings},
        {"maxMuseumStands", &G::maxMuseumStands, 0, kIntMax},
        {"maxMuseumPaints", &G::maxMuseumPaints, 0, kIntMax},
        {"sculpturePrefabs", &G::sculpturePrefabs, 0, kMaxTemplates, PropTemplateCounts::sculptures},
        {"maxSculptures", &G::maxSculptures, 0, kIntMax},
        {"sculptureScale", &G::sculptureScale, 0.001, 1000},
        {"currentNodeNo", &G::currentNodeNo, 0, kIntMax},
    };
    return settings;
}

const PoolGenSetting* PoolGenSetting::Find(const std::string& name) {
    // The match is exact and case-sensitive: stageno does not find stageNo.
    for (const PoolGenSetting& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<PoolGenSetting::Value> PoolGenSetting::Parse(const std::string& text, std::string& error) const {
    // True means refused, with error filled in; both bounds are allowed values.
    const auto outOfRange = [&](double v) {
        if (v >= minValue && v <= maxValue) return false;
        error = fmt::format("--{} must be within {}, got {}", name, RangeText(), text);
        return true;
    };
    // Booleans are matched by word or digit, so their 0 and 1 bounds are not consulted.
    if (std::holds_alternative<bool G::*>(field)) {
        if (auto b = ParseBool(text)) return Value{*b};
        error = fmt::format("--{} expects true or false, got \"{}\"", name, text);
        return std::nullopt;
    }
    if (std::holds_alternative<float G::*>(field)) {
        const auto f = ParseNumber<float>(text);
        // from_chars also reads "inf" and "nan", which are turned down here as not being numbers.
        if (!f || !std::isfinite(*f)) {
            error = fmt::format("--{} expects a number, got \"{}\"", name, text);
            return std::nullopt;
        }
        if (outOfRange(*f)) return std::nullopt;
        return Value{*f};
    }
    // Int fields and template lists both arrive here; for a list the number is its length.
    const auto i = ParseInt(text);
    if (!i) {
        error = fmt::format("--{} expects a whole number, got \"{}\"", name, text);
        return std::nullopt;
    }
    if (outOfRange(*i)) return std::nullopt;
    return Value{*i};
}

// Exactly one branch runs, as field holds one alternative. std::get throws on another type, so
// value must come from Parse of the same setting or, for a list, be an int such as defaultCount.
void PoolGenSetting::Apply(PoolMapGenerator& generator, const Value& value) const {
    if (auto f = std::get_if<int G::*>(&field)) generator.*(*f) = std::get<int>(value);
    if (auto f = std::get_if<float G::*>(&field)) generator.*(*f) = std::get<float>(value);
    if (auto f = std::get_if<bool G::*>(&field)) generator.*(*f) = std::get<bool>(value);
    if (auto f = std::get_if<TemplateList G::*>(&field)) {
        TemplateList& list = generator.*(*f);
        // Emptied first, so that applying again replaces the templates instead of adding to them;
        // a count of 0 leaves the list empty.
        list.clear();
        // A count of 2 for ballPrefabs makes ballPrefabs_0 and ballPrefabs_1.
        for (int i = 0; i < std::get<int>(value); ++i)
            list.emplace_back(engine::GameObject::CreateTemplate(fmt::format("{}_{}", name, i)));
    }
}

std::string PoolGenSetting::KindName() const {
    // The cases follow the order of the types in Field, so a change of order there has to be
    // repeated here.
    switch (field.index()) {
        case 0: return "int";
        case 1: return "float";
        case 2: return "bool";
        default: return "count";
    }
}

std::string PoolGenSetting::RangeText() const {
    if (std::holds_alternative<bool G::*>(field)) return "true/false";
    return FormatBound(minValue) + ".." + FormatBound(maxValue);
}

std::string PoolGenSetting::DefaultText(const PoolMapGenerator& generator) const {
    if (auto f = std::get_if<int G::*>(&field)) return std::to_string(generator.*(*f));
    if (auto f = std::get_if<float G::*>(&field)) return fmt::format("{}", generator.*(*f));
    if (auto f = std::get_if<bool G::*>(&field)) return generator.*(*f) ? "true" : "false";
    // Shows the length from the table, not that of the generator's list, because this is the count
    // applied when the command line names none.
    return std::to_string(defaultCount);
}

// Lets PoolGenOptions read seeds and stage numbers by the same strict rules as the int settings,
// since ParseNumber is local to these definitions.
std::optional<int> PoolGenSetting::ParseInt(const std::string& text) {
    return ParseNumber<int>(text);
}
