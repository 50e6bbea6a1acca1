/*
 * Keeps the log in one shared state that the static members of Debug reach through State(). The
 * three level helpers funnel into Write, which makes room, stores the entry, echoes it and then
 * calls the listener, in that order. Contains and Count scan the stored entries, so they do not
 * see lines already dropped.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogEntry> entries;
    std::size_t dropped = 0;
    bool echo = true;
    std::function<void(const LogEntry&)> listener;
};

// Built on first use, so code that logs while other source files initialise their statics still
// finds a ready state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Debug::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    if (s.entries.size() >= kMaxEntries) {
        // A tenth at a time keeps the cost of dropping lines small per line.
        const std::size_t oldest = kMaxEntries / 10;
        // With kMaxEntries at 10000, a full sink loses 1000 entries here and the push below brings
        // it to 9001.
        s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<std::ptrdiff_t>(oldest));
        s.dropped += oldest;
    }
    s.entries.push_back({level, message});
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", ToString(level), message.c_str());
    // The listener gets a reference into the vector, which lasts only until the entries change; it
    // must copy what it keeps.
    if (s.listener) s.listener(s.entries.back());
}

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }

const std::vector<LogEntry>& Debug::Entries() { return State().entries; }
std::size_t Debug::DroppedCount() { return State().dropped; }

void Debug::Clear() {
    State().entries.clear();
    State().dropped = 0;
}

// Case-sensitive substring search at exactly this level; an empty text matches any entry of the
// level.
bool Debug::Contains(const std::string& text, LogLevel level) {
    for (const LogEntry& e : State().entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int Debug::Count(LogLevel level) {
    int n = 0;
    for (const LogEntry& e : State().entries) n += e.level == level ? 1 : 0;
    return n;
}

void Debug::SetEcho(bool echo) { State().echo = echo; }
void Debug::SetListener(std::function<void(const LogEntry&)> listener) { State().listener = std::move(listener); }

}  // namespace engine
