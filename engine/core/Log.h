#pragma once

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
// tests and the debug overlay read.
class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // The sink: everything logged since the last Clear.
    static const std::vector<LogEntry>& Entries();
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
