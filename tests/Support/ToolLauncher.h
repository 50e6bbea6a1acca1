#pragma once

#include <string>

// What a test puts before a program of ours that it runs: nothing natively,
// the emulator in a cross build (its programs cannot be run directly).
inline std::string ToolLauncher() {
#ifdef POOLHALL_TOOL_RUNNER
    return std::string(POOLHALL_TOOL_RUNNER) + " ";
#else
    return "";
#endif
}
