/*
 * Turns a map into JSON text and back, with the same limit check guarding both directions. Writing
 * walks the field tables recursively and builds an ordered tree, which is then printed. Reading
 * tries a quick reader, falls back to a tree reader, and hands out a map only after the limits
 * pass. Failures are logged with the document's name.
 */
#include "Scripts/MapModel/PoolMapDocument.h"

#include <charconv>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Scripts/MapModel/PoolMapLimits.h"
#include "Scripts/MapModel/PoolMapQuickReader.h"
#include "Scripts/MapModel/PoolMapTreeReader.h"
#include "Scripts/MapModel/ValueFields.h"
#include "engine/core/Log.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// The float's shortest decimal form as a double, so the text shows 1.2
// rather than 1.2000000476837158 and still reads back to the same float.
double ShortestDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0.0;
    // Parsing stops at written.ptr because to_chars adds no terminating zero.
    std::from_chars(buffer, written.ptr, result);
    return result;
}

// Picks the JSON form at compile time and recurses into elements, links and fields. The order of
// the branches matters: a grid is matched before the general list branch.
template <typename T>
OrderedJson ToValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return value;  // a grid: the library builds its array in one go
    } else if constexpr (ListField<T>) {
        OrderedJson array = OrderedJson::array();
        // Working on the underlying array allows its full size to be reserved before the elements
        // are added.
        auto& elements = array.get_ref<OrderedJson::array_t&>();
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(ToValue(element));
        return array;
    } else if constexpr (LinkField<T>) {
        return value ? ToValue(*value) : OrderedJson(nullptr);
    } else if constexpr (HasFields<T>) {
        OrderedJson object = OrderedJson::object();
        VisitFields(value, [&](std::string_view name, const auto& member) {
            object.emplace(std::string(name), ToValue(member));
        });
        return object;
    } else {
        return value;  // int, bool, std::string
    }
}

void ReportBadDocument(const std::string& documentName, const std::string& fault) {
    engine::Debug::LogError("Bad map document \"" + documentName + "\": " + fault);
}

}  // namespace

std::string PoolMapDocument::ToJson(const PoolMapData& map) {
    return ToValue(map).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

// The quick reader takes the plain documents; the tree reader reads the
// others and names their fault.
std::shared_ptr<PoolMapData> PoolMapDocument::FromJson(const std::string& text, const std::string& documentName) {
    std::shared_ptr<PoolMapData> map = PoolMapQuickReader::Read(text);
    std::string fault;
    if (!map) {
        // Starts from a fresh map, since the quick reader returned none. An empty string from the
        // tree reader means success.
        map = std::make_shared<PoolMapData>();
        fault = PoolMapTreeReader::Read(text, *map);
    }
    // Maps from either reader pass through here. After a reading fault the limits are skipped, so
    // the first fault is the one logged.
    if (fault.empty()) fault = PoolMapLimits::FirstFault(*map);
    if (!fault.empty()) {
        ReportBadDocument(documentName, fault);
        return nullptr;
    }
    return map;
}

bool PoolMapDocument::CanWrite(const PoolMapData& map, const std::string& documentName) {
    // This is the same check FromJson applies after reading, so both sides agree on which maps are
    // acceptable.
    const std::string fault = PoolMapLimits::FirstFault(map);
    if (fault.empty()) return true;
    engine::Debug::LogError("Map not written to \"" + documentName + "\", it could not be read back: " + fault);
    return false;
}
