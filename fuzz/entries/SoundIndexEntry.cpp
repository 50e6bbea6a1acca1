#include <set>
#include <string>
#include <vector>

#include "Scenes/Player/SoundIndexDocument.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

const std::string kName = "fuzz/index.txt";

bool LeavesTheStore(const std::string& path) {
    if (path.front() == '/' || path.front() == '\\') return true;
    return path == ".." || path.starts_with("../") || path.find("/../") != std::string::npos || path.ends_with("/..");
}

}  // namespace

// Every entry the reader keeps is a slot the game can address and a path
// inside the resource store, each slot once.
std::string FuzzSoundIndex(std::string_view bytes) {
    FuzzRun::Begin();
    const std::vector<SoundIndexDocument::Entry> entries = SoundIndexDocument::Parse(std::string(bytes), kName);
    std::set<int> seen;
    for (const SoundIndexDocument::Entry& entry : entries) {
        if (entry.index < 0 || entry.index > SoundIndexDocument::kMaxIndex) return "an entry's index is out of range";
        if (entry.path.empty()) return "an entry has no path";
        if (LeavesTheStore(entry.path)) return "an entry's path leaves the resource store: " + entry.path;
        if (!seen.insert(entry.index).second) return "an index is kept twice";
    }
    return {};
}
