/*
 * Parses the text into a JSON tree and walks it as the field tables dictate. ReadValue picks a
 * reader by the member's type, and lists, records and nodes call back into it for their parts. The
 * reader that fails states the problem, and each caller on the way out puts its own member name or
 * index in front of the path. The first fault ends the walk.
 */
#include "Scripts/MapModel/PoolMapTreeReader.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Scripts/MapModel/JsonDocumentParser.h"
#include "Scripts/MapModel/PoolMapLimits.h"
#include "Scripts/MapModel/ValueFields.h"

namespace {

using Json = nlohmann::json;

// Why a document was refused: the path of the member at fault, built
// outward as the failure returns, and what is wrong with it.
struct ReadFault {
    std::string path;
    std::string problem;

    // Returns false, as Within does, so that a reader can record a fault and fail in one
    // expression.
    bool Set(std::string text) {
        problem = std::move(text);
        return false;
    }

    // Adds the next outer part, with a dot unless the path is empty or starts with an index. A bad
    // z grows from "z" to "[3].z", "points[3].z", "[0].points[3].z" and "slides[0].points[3].z".
    bool Within(std::string_view member) {
        const bool joinWithDot = !path.empty() && path.front() != '[';
        path = std::string(member) + (joinWithDot ? "." : "") + path;
        return false;
    }

    // The path is still empty when the top value itself is wrong: "the document is an array,
    // expected an object".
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
        // Signed and unsigned integers are separate kinds in the library and share this wording.
        default:
            return "a number";
    }
}

bool WrongType(const Json& value, std::string_view expected, ReadFault& fault) {
    return fault.Set("is " + Describe(value) + ", expected " + std::string(expected));
}

bool ReadInt(const Json& value, int& out, ReadFault& fault) {
    if (!value.is_number_integer()) return WrongType(value, "an integer", fault);
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass for an int.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                             : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!inRange) return fault.Set("is " + value.dump() + ", outside the 32-bit range");
    out = value.get<int>();
    return true;
}

bool ReadFloat(const Json& value, float& out, ReadFault& fault) {
    if (!value.is_number()) return WrongType(value, "a number", fault);
    const double number = value.get<double>();
    // Tested before the cast below, which is undefined for a double beyond the float range.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        return fault.Set("is " + value.dump() + ", outside the float range");
    out = static_cast<float>(number);
    return true;
}

bool ReadBool(const Json& value, bool& out, ReadFault& fault) {
    if (!value.is_boolean()) return WrongType(value, "a boolean", fault);
    out = value.get<bool>();
    return true;
}

// null stands for an absent name.
bool ReadText(const Json& value, std::string& out, ReadFault& fault) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return WrongType(value, "a string", fault);
    out = value.get_ref<const std::string&>();
    return true;
}

bool ExpectObject(const Json& value, ReadFault& fault) {
    return value.is_object() || WrongType(value, "an object", fault);
}

// Declared ahead because members and list elements lead back to it, which makes the readers
// mutually recursive.
template <typename T>
bool ReadValue(const Json& value, T& out, ReadFault& fault);

template <typename T>
bool ReadMember(const Json& object, std::string_view name, T& out, ReadFault& fault) {
    const auto member = object.find(name);
    // Set yields false, so Within runs too and the whole expression is false. In the next line
    // Within runs only if the value failed.
    if (member == object.end()) return fault.Set("is missing") || fault.Within(name);
    return ReadValue(*member, out, fault) || fault.Within(name);
}

template <typename T>
bool ReadList(const Json& value, std::vector<T>& out, ReadFault& fault) {
    if (!value.is_array()) return WrongType(value, "an array", fault);
    out.clear();
    out.resize(value.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (!ReadValue(value[i], out[i], fault)) return fault.Within(fmt::format("[{}]", i));
    }
    return true;
}

// Walks the table, not the document: a field the object lacks is a fault, while a member the table
// does not know is passed over. The quick reader refuses such a member, which brings the document
// here.
template <typename Record>
bool ReadRecord(const Json& value, Record& out, ReadFault& fault) {
    return ExpectObject(value, fault) && VisitFields(out, [&](std::string_view name, auto& member) {
               return ReadMember(value, name, member, fault);
           });
}

// A partition node's children nest as deep as its tree; beyond a depth no
// generator makes, the reader stops rather than recurse further.
bool ReadNode(const Json& value, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault);

// A child is null when absent.
bool ReadChild(const Json& node, std::string_view name, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault) {
    const auto child = node.find(name);
    if (child == node.end()) return fault.Set("is missing") || fault.Within(name);
    // out belongs to a node that was just made, so leaving it untouched leaves it empty.
    if (child->is_null()) return true;
    return ReadNode(*child, out, depth + 1, fault) || fault.Within(name);
}

bool ReadNode(const Json& value, std::shared_ptr<BSPNode>& out, int depth, ReadFault& fault) {
    // A listed node counts as depth 0, so 64 is the deepest level read.
    if (depth > PoolMapLimits::kMaxPartitionDepth)
        return fault.Set(fmt::format("nests deeper than {} levels", PoolMapLimits::kMaxPartitionDepth));
    if (!ExpectObject(value, fault)) return false;
    auto node = std::make_shared<BSPNode>();
    const bool read = VisitFields(*node, [&](std::string_view name, auto& member) {
        // ReadMember would treat a child as a listed node: its depth would start at 0 again, and
        // null would be refused as not being an object.
        if constexpr (LinkField<std::remove_reference_t<decltype(member)>>)
            return ReadChild(value, name, member, depth, fault);
        else
            return ReadMember(value, name, member, fault);
    });
    // The node is handed over only when complete; after a fault out keeps what it had.
    if (read) out = std::move(node);
    return read;
}

// Codes outside the named values of an enumeration are kept: their consumers
// give each such value a defined meaning (a spiral stair with another
// direction is not turned).
template <typename T>
bool ReadValue(const Json& value, T& out, ReadFault& fault) {
    // The type is chosen at compile time. Whatever matches no branch is taken for a record, so a
    // new kind of member needs either a branch here or a field table.
    if constexpr (std::is_same_v<T, int>) {
        return ReadInt(value, out, fault);
    } else if constexpr (std::is_enum_v<T>) {
        int code = 0;
        if (!ReadInt(value, code, fault)) return false;
        out = static_cast<T>(code);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(value, out, fault);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value, out, fault);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadText(value, out, fault);
    } else if constexpr (ListField<T>) {
        return ReadList(value, out, fault);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<BSPNode>>) {
        return ReadNode(value, out, 0, fault);  // a listed node; children are read by ReadChild
    } else {
        return ReadRecord(value, out, fault);
    }
}

}  // namespace

// Text that does not parse returns the parser's own fault, without a member path. After a later
// fault map may already hold the members read before it, so it is usable only when the result is
// empty.
std::string PoolMapTreeReader::Read(const std::string& text, PoolMapData& map) {
    std::string fault;
    const std::optional<Json> document = JsonDocumentParser::Parse(text, fault);
    if (!document) return fault;
    ReadFault readFault;
    if (!ReadRecord(*document, map, readFault)) return readFault.Message();
    return {};
}
