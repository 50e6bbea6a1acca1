#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/poolgen/PoolGenSetting.h"

// The command line of poolgen, checked as a whole before anything runs.
class PoolGenOptions {
public:
    static constexpr const char* kMainMapCommand = "Generate Main Map (Clear + Build)";
    // Where --save-map writes, relative to the project folder.
    static constexpr const char* kMapFolder = "Assets/Resources/Maps";

    bool help = false;
    std::string command = kMainMapCommand;
    // Overridden settings by name; template lists not named keep their default length.
    std::map<std::string, PoolGenSetting::Value> settings;
    std::optional<int> sharedSeed;
    bool saveMap = false;
    std::optional<int> saveStage;
    std::optional<std::string> outPath;
    bool quiet = false;
    bool summary = false;
    // Refuse to save a map that breaks a stage rule.
    bool check = false;

    // The options of args (without the program name), or nothing with the
    // reason in error.
    static std::optional<PoolGenOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    // Where --save-stage writes, relative to the project folder.
    static std::string StagePath(int stageNo);

private:
    bool ParseOption(const std::string& name, const std::optional<std::string>& value, std::string& error);
    bool ParseSetting(const PoolGenSetting& setting, const std::string& value, std::string& error);
    static bool IsSwitch(const std::string& name);
    // Why an output asked for cannot be written; empty when all can.
    std::string OutputFault() const;
};
