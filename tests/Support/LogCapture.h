#pragma once

#include "engine/core/Log.h"

// While it lives, the log keeps quiet on the console and its sink holds only
// what was logged since: a test reads its own lines and nothing a test before
// it left. As a fixture's member it is declared last, so that it starts after
// the fixture's other members are made and ends before they go, as the first
// and last lines of the fixture's own constructor and destructor would.
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetEcho(false);
        engine::Debug::Clear();
    }
    ~LogCapture() {
        engine::Debug::Clear();
        engine::Debug::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};
