/*
 * Reads the text line by line, takes the first two words of each as index and path, and collects
 * the entries that pass the checks. A fault travels as a string, empty meaning good, so that the
 * field checks and the duplicate check share one log message.
 */
#include "Scenes/Player/SoundIndexDocument.h"

#include <charconv>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace {

// A resource path stays inside the store: relative, without "..".
bool StaysInTheStore(const std::string& path) {
    // front() needs a non-empty path; CheckFields rules out an empty one before it calls this.
    if (path.front() == '/' || path.front() == '\\') return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..") return false;
    return true;
}

// What is wrong with the line's two fields; empty when they are good.
std::string CheckFields(const std::string& indexField, const std::string& path, int& index) {
    const char* end = indexField.data() + indexField.size();
    const auto [stop, failure] = std::from_chars(indexField.data(), end, index);
    // from_chars stops at the first character it cannot use: "12x" yields 12 but leaves stop short
    // of end, so it is refused.
    if (failure != std::errc() || stop != end) return "\"" + indexField + "\" is not a whole number";
    if (index < 0 || index > SoundIndexDocument::kMaxIndex)
        return "index " + indexField + " is outside 0.." + std::to_string(SoundIndexDocument::kMaxIndex);
    if (path.empty()) return "index " + indexField + " has no resource path";
    if (!StaysInTheStore(path)) return "the path " + path + " leaves the resource store";
    return {};
}

}  // namespace

std::vector<SoundIndexDocument::Entry> SoundIndexDocument::Parse(const std::string& text,
                                                                 const std::string& documentName) {
    std::vector<Entry> entries;
    std::set<int> seen;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string indexField, path;
        // Blank and comment lines are passed over without an error, but they have been counted, so
        // reported line numbers match the document.
        if (!(fields >> indexField) || indexField[0] == '#') continue;
        fields >> path;
        Entry entry{0, path};
        std::string fault = CheckFields(indexField, path, entry.index);
        // An index is recorded once its line has passed the other checks, so a refused line does
        // not reserve it. Of two good lines with one index, the first wins.
        if (fault.empty() && !seen.insert(entry.index).second) fault = "index " + indexField + " is listed twice";
        if (!fault.empty()) {
            engine::Debug::LogError("Sound index " + documentName + " line " + std::to_string(number) + ": " + fault +
                                    "; the line is skipped");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
