#include "Scripts/MapModel/JsonDocumentParser.h"

#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace {

using Json = nlohmann::json;

// The library's code for a number that overflows a double.
constexpr int kNumberOverflow = 406;
// Far beyond any document's nesting (a partition tree of 64 levels nests
// about 70 deep), and it keeps a small text of brackets from costing a tree
// of a hundred bytes per character.
constexpr size_t kMaxDepth = 256;

// The library's messages start with an "[json.exception...] " tag.
std::string WithoutTag(std::string_view what) {
    const size_t tagEnd = what.find("] ");
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

// Builds the tree as the library's own parser does, and remembers for every
// open container which member it is reading, so that a failure can say where.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        auto& members = open_.back().node->get_ref<Json::object_t&>();
        const auto member = members.emplace(name, nullptr).first;  // a repeated name: the last value wins
        open_.back().key = &member->first;
        member_ = &member->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) {
        fault_ = error.id == kNumberOverflow ? fmt::format("{} is {}, outside the float range", Path(), token)
                                             : "not JSON (" + WithoutTag(error.what()) + ")";
        return false;
    }

    const std::string& fault() const { return fault_; }

private:
    struct OpenContainer {
        Json* node;
        const std::string* key = nullptr;  // the member being read, for an object
    };

    // Pointers into an array stay valid: an array grows only after the
    // containers inside its last element have closed.
    template <typename Value>
    Json* Place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& parent = *open_.back().node;
        if (parent.is_array()) return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }

    template <typename Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t type) {
        if (open_.size() >= kMaxDepth) {
            fault_ = fmt::format("{} nests deeper than {} levels", Path(), kMaxDepth);
            return false;
        }
        Json* node = Place(type);
        open_.push_back({node});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // The member being read: an inner container is the last element of its
    // array; the innermost array's next element is the one being read.
    std::string Path() const {
        std::string path;
        for (size_t depth = 0; depth < open_.size(); ++depth) {
            const OpenContainer& container = open_[depth];
            if (container.node->is_array()) {
                const bool innermost = depth + 1 == open_.size();
                path += fmt::format("[{}]", container.node->size() - (innermost ? 0 : 1));
            } else {
                path += (path.empty() ? "" : ".") + (container.key ? *container.key : std::string());
            }
        }
        return path.empty() ? "the document" : path;
    }

    Json& root_;
    std::vector<OpenContainer> open_;
    Json* member_ = nullptr;
    std::string fault_;
};

}  // namespace

std::optional<nlohmann::json> JsonDocumentParser::Parse(const std::string& text, std::string& fault) {
    Json root;
    TreeBuilder builder(root);
    if (Json::sax_parse(text, &builder)) return root;
    fault = builder.fault();
    return std::nullopt;
}
