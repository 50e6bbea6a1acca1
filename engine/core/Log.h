#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log. Game code writes short English messages at three levels;
// every message goes to stderr (unless muted) and to the in-memory sink that
// tests and the debug overlay read. The sink holds at most kMaxEntries
// lines, so a long session's log cannot fill the memory: when it is full,
// the oldest tenth goes.
class Debug {
public:
    static constexpr std::size_t kMaxEntries = 10000;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // The sink: the latest lines logged since the last Clear, oldest first.
    static const std::vector<LogEntry>& Entries();
    // Lines logged since the last Clear that the sink no longer holds.
    static std::size_t DroppedCount();
    static void Clear();
    static bool Contains(const std::string& text, LogLevel level);
    static int Count(LogLevel level);

    // Tests and tools mute the console echo; the sink still records.
    static void SetEcho(bool echo);
    // An extra listener (the design-time tool prints the log as it comes).
    static void SetListener(std::function<void(const LogEntry&)> listener);
};

const char* ToString(LogLevel level);

}  // namespace engine
