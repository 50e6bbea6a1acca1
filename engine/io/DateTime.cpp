/*
 * Supplies the local time, or a fixed time once one is set, and formats it by scanning a pattern
 * from left to right.
 */
#include "engine/io/DateTime.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

// While this is empty the real clock is used, so setting nullopt brings it back.
std::optional<DateTime>& NowOverride() {
    static std::optional<DateTime> fixedNow;
    return fixedNow;
}

DateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

DateTime DateTime::Now() { return NowOverride() ? *NowOverride() : LocalNow(); }

void DateTime::SetNowOverride(std::optional<DateTime> fixedNow) { NowOverride() = fixedNow; }

std::string DateTime::Format(const std::string& pattern) const {
    struct Token {
        std::string_view text;
        int value;
        int digits;
    };
    // Matching is case-sensitive, which keeps MM (month) apart from mm (minute).
    const Token tokens[] = {{"yyyy", year, 4}, {"MM", month, 2},  {"dd", day, 2},
                            {"HH", hour, 2},   {"mm", minute, 2}, {"ss", second, 2}};
    std::string result;
    std::string_view rest = pattern;
    while (!rest.empty()) {
        const auto match = std::find_if(std::begin(tokens), std::end(tokens),
                                        [rest](const Token& token) { return rest.starts_with(token.text); });
        if (match != std::end(tokens)) {
            // Pads with zeros to the token's width: yyyy-MM-dd on 7 March 2024 gives 2024-03-07.
            result += fmt::format("{:0{}d}", match->value, match->digits);
            rest.remove_prefix(match->text.size());
        } else {
            // Text that starts no token is copied one character at a time, so a single M stays as
            // it is.
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace engine
