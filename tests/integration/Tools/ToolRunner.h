#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/ToolLauncher.h"

// Runs the programs that are built beside the tests, as a shell would.
namespace tool_runner {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;  // -1 when the program did not exit by itself (a crash)
    std::string out;
    std::string err;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs program with args in workDir, after the shell commands in setup (an
// environment or a limit of its own), capturing both streams into workDir.
inline ToolRun Run(const fs::path& program, const std::vector<std::string>& args, const fs::path& workDir,
                   const std::string& setup = "") {
    std::string command = "cd " + Quoted(workDir.string()) + " && " + setup + " " + ToolLauncher() + Quoted(program.string());
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted((workDir / "stdout.txt").string()) + " 2>" + Quoted((workDir / "stderr.txt").string());
    const int status = std::system(("bash -c " + Quoted(command)).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(workDir / "stdout.txt"),
            ReadFile(workDir / "stderr.txt")};
}

// Shell set-up under which writing a file past maxKilobytes fails as on a
// full disk (the file size limit, with its signal ignored): no privileges
// needed.
inline std::string FullDisk(int maxKilobytes) {
    return "trap '' XFSZ; ulimit -f " + std::to_string(maxKilobytes) + ";";
}

}  // namespace tool_runner
