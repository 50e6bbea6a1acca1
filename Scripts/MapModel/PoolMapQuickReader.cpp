/*
 * Parses a map document in one forward pass over its characters, filling the records in place
 * through their field tables. The Read overloads are picked by member type and recurse through
 * lists, records and partition nodes, all moving one shared cursor. Take and TakeWord consume only
 * white space when they fail, so they can probe for alternatives; a failure of any other reader
 * ends the parse. The result is a complete map or nullptr.
 */
#include "Scripts/MapModel/PoolMapQuickReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "Scripts/MapModel/PoolMapLimits.h"
#include "Scripts/MapModel/Utf8Text.h"
#include "Scripts/MapModel/ValueFields.h"

namespace {

// A JSON number as the JSON library reads it: an integer (no fraction, no
// exponent) that fits 64 bits is exact, anything else is the nearest double.
struct Number {
    bool integer = false;
    bool negative = false;
    std::uint64_t magnitude = 0;  // at most 2^63 when negative
    double decimal = 0.0;

    // A magnitude of 2^63 is the one negative case that cannot be cast and then negated: the cast
    // already gives the smallest 64-bit value, and negating that would overflow.
    std::int64_t Signed() const {
        if (!negative) return static_cast<std::int64_t>(magnitude);
        return magnitude == std::uint64_t{1} << 63 ? std::numeric_limits<std::int64_t>::min()
                                                    : -static_cast<std::int64_t>(magnitude);
    }
};

// Every Read... returns false at the first thing that is not plain, which
// gives the whole text up to the tree reader.
class PlainText {
public:
    explicit PlainText(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // Only white space may follow the closing brace; a second value or stray text refuses the
    // document.
    bool ReadMap(PoolMapData& map) { return ReadRecord(map) && AtEnd(); }

private:
    bool AtEnd() {
        SkipSpace();
        return at_ == end_;
    }

    // These four are all that JSON counts as white space; std::isspace would also accept form
    // feeds and vertical tabs.
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Take(char c) {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    // The length is compared first so that memcmp cannot run past the end. What follows the word
    // is not looked at: "truex" passes here and fails at the caller's next Take.
    bool TakeWord(std::string_view word) {
        SkipSpace();
        if (static_cast<size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        return true;
    }

    // The digits of an integer part, fraction or exponent.
    bool TakeDigits() {
        // Reports whether at least one digit was there, which is what makes "1." and "1e" fail.
        const char* first = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != first;
    }

    // JSON's number grammar; a leading zero ends the integer part, so that
    // "01" fails at the digit that follows.
    bool ReadNumber(Number& number) {
        SkipSpace();
        const char* first = at_;
        number.negative = at_ != end_ && *at_ == '-';
        if (number.negative) ++at_;
        // The sign stays outside the digits because from_chars takes no minus for an unsigned
        // type.
        const char* digits = at_;
        if (at_ != end_ && *at_ == '0') {
            ++at_;
        } else if (!TakeDigits()) {
            return false;
        }
        const char* digitsEnd = at_;
        bool fraction = false;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (!TakeDigits()) return false;
            fraction = true;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!TakeDigits()) return false;
            fraction = true;
        }
        // The spelling decides, not the value: 1.0 and 1e2 are whole but count as decimals, so an
        // int member refuses them.
        number.integer = !fraction;
        if (number.integer) {
            // An integer beyond 64 bits the library reads as a double: not plain.
            const auto [end, error] = std::from_chars(digits, digitsEnd, number.magnitude);
            return error == std::errc() && end == digitsEnd &&
                   (!number.negative || number.magnitude <= (std::uint64_t{1} << 63));
        }
        // Parses from the sign onwards. A number too large for a double, such as 1e999, comes back
        // as an error and refuses the text.
        const auto [end, error] = std::from_chars(first, at_, number.decimal);
        return error == std::errc() && end == at_;
    }

    // A string of UTF-8 without escapes or control characters.
    bool ReadString(std::string_view& text) {
        // On success text is a view into the document itself, without the quotes, so it must not
        // outlive the document's characters.
        if (!Take('"')) return false;
        const char* first = at_;
        bool ascii = true;
        for (; at_ != end_ && *at_ != '"'; ++at_) {
            // Where char is signed, bytes from 0x80 up would be negative and be taken for control
            // characters by the test below.
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte < 0x20 || byte == '\\') return false;
            ascii = ascii && byte < 0x80;
        }
        if (at_ == end_) return false;
        text = std::string_view(first, static_cast<size_t>(at_ - first));
        ++at_;
        // Pure ASCII is well formed by itself, so only strings with higher bytes pay for the
        // second scan.
        return ascii || Utf8Text::IsWellFormed(text);
    }

    bool Read(int& out) {
        Number number;
        if (!ReadNumber(number) || !number.integer) return false;
        // The negative side reaches one further: -2147483648 passes with magnitude 2^31, while
        // 2147483648 is refused.
        const std::uint64_t limit = number.negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
        if (number.magnitude > limit) return false;
        out = static_cast<int>(number.Signed());
        return true;
    }

    // An integer goes through the library's own 64-bit types, so that -0
    // reads as 0 and a large integer rounds as it does there.
    bool Read(float& out) {
        Number number;
        if (!ReadNumber(number)) return false;
        double value = number.decimal;
        if (number.integer) {
            value = number.negative ? static_cast<double>(number.Signed()) : static_cast<double>(number.magnitude);
        }
        // Must come before the cast, since converting a double beyond the float range is
        // undefined; 1e39 stops here.
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(value);
        return true;
    }

    bool Read(bool& out) {
        if (TakeWord("true")) {
            out = true;
            return true;
        }
        out = false;
        return TakeWord("false");
    }

    // null stands for an absent name.
    bool Read(std::string& out) {
        std::string_view text;
        if (TakeWord("null")) {
            out.clear();
            return true;
        }
        if (!ReadString(text)) return false;
        out.assign(text);
        return true;
    }

    // The code is not compared with the named values: any int is kept, as in the tree reader.
    template <typename Enum>
    requires std::is_enum_v<Enum> bool Read(Enum& out) {
        int code = 0;
        if (!Read(code)) return false;
        out = static_cast<Enum>(code);
        return true;
    }

    template <typename T>
    bool Read(std::vector<T>& list) {
        if (!Take('[')) return false;
        list.clear();
        // An empty list is settled here. After a comma the loop demands another element, so "[1,]"
        // fails.
        if (Take(']')) return true;
        do {
            // The element is filled in place; the reference is done with before the next
            // emplace_back can move the storage.
            if (!Read(list.emplace_back())) return false;
        } while (Take(','));
        return Take(']');
    }

    // A listed partition node; its children are read by ReadChild.
    bool Read(std::shared_ptr<BSPNode>& node) { return ReadNode(node, 0); }

    // Listed nodes are at depth 0, so a node at depth 64 is still read and one at 65 refused,
    // before anything is allocated for it. This bounds the recursion whatever the text holds.
    bool ReadNode(std::shared_ptr<BSPNode>& node, int depth) {
        if (depth > PoolMapLimits::kMaxPartitionDepth) return false;
        node = std::make_shared<BSPNode>();
        return ReadRecord(*node, depth);
    }

    bool ReadChild(std::shared_ptr<BSPNode>& child, int parentDepth) {
        if (TakeWord("null")) {
            child.reset();
            return true;
        }
        return ReadNode(child, parentDepth + 1);
    }

    template <HasFields Record>
    bool Read(Record& record) {
        return ReadRecord(record);
    }

    // Every field exactly once, in any order, and no other member.
    template <typename Record>
    bool ReadRecord(Record& record, int nodeDepth = 0) {
        constexpr size_t kFields = std::tuple_size_v<std::remove_cvref_t<decltype(FieldsOf<Record>::fields)>>;
        static_assert(kFields <= 64, "the fields read are kept as bits");
        if (!Take('{')) return false;
        // Bit i is set once the field at position i of the record's table has been read.
        std::uint64_t read = 0;
        if (!Take('}')) {
            do {
                std::string_view key;
                if (!ReadString(key) || !Take(':') || !ReadField(record, key, read, nodeDepth)) return false;
            } while (Take(','));
            if (!Take('}')) return false;
        }
        // All bits must be set: the six fields of SculptureData give 63. A full 64 needs its own
        // case because shifting a 64-bit value by 64 is undefined.
        return read == (kFields == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << kFields) - 1);
    }

    // Looks the key up by walking the field table. The visitor returns true to move on and false
    // to stop at the match, so index ends as the field's position; an unknown key leaves found
    // false and refuses the text.
    template <typename Record>
    bool ReadField(Record& record, std::string_view key, std::uint64_t& read, int nodeDepth) {
        int index = 0;
        bool found = false;
        bool readValue = false;
        VisitFields(record, [&](std::string_view name, auto& member) {
            if (name != key) {
                ++index;
                return true;
            }
            found = true;
            // Child links need the current depth. Read would take a child for a listed node and
            // start again at 0, which would defeat the depth bound.
            if constexpr (LinkField<std::remove_reference_t<decltype(member)>>)
                readValue = ReadChild(member, nodeDepth);
            else
                readValue = Read(member);
            return false;
        });
        if (!found || !readValue) return false;
        const std::uint64_t bit = std::uint64_t{1} << index;
        // A repeated key has already overwritten the member by now, which does no harm because the
        // whole map is dropped.
        if ((read & bit) != 0) return false;
        read |= bit;
        return true;
    }

    // Both point into the caller's text, which has to stay alive while the parse runs.
    const char* at_;
    const char* end_;
};

}  // namespace

std::shared_ptr<PoolMapData> PoolMapQuickReader::Read(std::string_view text) {
    auto map = std::make_shared<PoolMapData>();
    PlainText plain(text);
    return plain.ReadMap(*map) ? map : nullptr;
}
