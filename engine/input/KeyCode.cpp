/*
 * Builds one table of key names, indexed by key code, and answers both lookups from it: an empty
 * entry marks a code that is no key, so a new key must get a name here to be accepted.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace engine {
namespace {

// Codes 0 to 255; the highest named key is 230.
constexpr int kCodeCount = 256;

// Needs codes that follow each other in the enum: F1 is 58, so i = 2 writes "F3" at 60.
void NameRun(std::array<std::string, kCodeCount>& names, KeyCode first, int count, const std::string& prefix,
             int firstNumber) {
    for (int i = 0; i < count; ++i) names[static_cast<int>(first) + i] = prefix + std::to_string(firstNumber + i);
}

std::array<std::string, kCodeCount> MakeNames() {
    std::array<std::string, kCodeCount> names;
    for (int i = 0; i < 26; ++i) names[static_cast<int>(KeyCode::A) + i] = std::string(1, static_cast<char>('A' + i));
    NameRun(names, KeyCode::Alpha1, 9, "Alpha", 1);
    // Its code follows Alpha9, so a run of ten would name it "Alpha10".
    names[static_cast<int>(KeyCode::Alpha0)] = "Alpha0";
    NameRun(names, KeyCode::F1, 12, "F", 1);
    const std::pair<KeyCode, const char*> named[] = {
        {KeyCode::Return, "Return"},           {KeyCode::Escape, "Escape"},
        {KeyCode::Backspace, "Backspace"},     {KeyCode::Tab, "Tab"},
        {KeyCode::Space, "Space"},             {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},     {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::UpArrow, "UpArrow"},         {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::LeftShift, "LeftShift"},     {KeyCode::LeftAlt, "LeftAlt"},
        {KeyCode::RightControl, "RightControl"}, {KeyCode::RightShift, "RightShift"},
        {KeyCode::RightAlt, "RightAlt"},
    };
    for (const auto& [key, name] : named) names[static_cast<int>(key)] = name;
    return names;
}

const std::array<std::string, kCodeCount>& Names() {
    // Built on first use and kept, so the pointers ToString returns stay valid.
    static const std::array<std::string, kCodeCount> names = MakeNames();
    return names;
}

}  // namespace

bool IsKnownKey(KeyCode key) {
    const int code = static_cast<int>(key);
    // The range is checked before indexing; gaps such as 45 to 57 have empty names.
    return code > 0 && code < kCodeCount && !Names()[code].empty();
}

const char* ToString(KeyCode key) { return IsKnownKey(key) ? Names()[static_cast<int>(key)].c_str() : "Unknown"; }

}  // namespace engine
