/*
 * Turns the command line into a checked set of options or one error text. Parse splits each
 * argument into a name and a value; ParseOption stores it, or passes it to ParseSetting, where the
 * matching PoolGenSetting checks it. Generator settings gather in a map that the caller applies
 * later. The output paths are tested only after the last argument, when all options are known. The
 * first fault ends the parse, and no options are returned.
 */
#include "editor/poolgen/PoolGenOptions.h"

#include <fmt/format.h>

#include "engine/io/FileSystem.h"

std::optional<PoolGenOptions> PoolGenOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PoolGenOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind starting at position 0 can match only there, so this is a prefix test.
        if (arg.rfind("--", 0) != 0) {
            error = fmt::format("unexpected argument \"{}\" (options start with --)", arg);
            return std::nullopt;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        // Only the first = splits, so a value may hold more of them: --out=a=b.json gives out and
        // a=b.json. A switch keeps its value here too, so that ParseOption can refuse it.
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (!IsSwitch(name)) {
            if (i + 1 >= args.size()) {
                error = fmt::format("--{} needs a value", name);
                return std::nullopt;
            }
            // The next argument is taken as it stands, even with a leading dash, so --seed -5
            // works; ++i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (!options.ParseOption(name, value, error)) return std::nullopt;
    }
    // A stage document carries the rules of its own stage unless told otherwise.
    if (options.saveStage && !options.settings.contains("stageNo")) options.settings["stageNo"] = *options.saveStage;
    if (error = options.OutputFault(); !error.empty()) return std::nullopt;
    return options;
}

// Checked before the generator runs, so that a long run never ends unsaved
// for a path that could not have been written.
std::string PoolGenOptions::OutputFault() const {
    // Gives the reason the file cannot be written, or an empty string. The folder test comes
    // before the split, since a path that names a folder can hold no document.
    const auto fileFault = [](const char* option, const std::string& path) {
        if (path.empty()) return fmt::format("{} needs a file path", option);
        if (engine::FileSystem::DirectoryExists(path)) return fmt::format("{} \"{}\" is a folder", option, path);
        const size_t slash = path.find_last_of('/');
        // The folder to test: map.json gives ".", /map.json gives "/", and maps/a.json gives
        // "maps".
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        const std::string problem = engine::FileSystem::FolderWriteProblem(folder);
        return problem.empty() ? problem : fmt::format("{} \"{}\": its folder {} {}", option, path, folder, problem);
    };
    if (outPath) {
        if (std::string fault = fileFault("--out", *outPath); !fault.empty()) return fault;
    }
    if (saveStage) {
        if (std::string fault = fileFault("--save-stage", StagePath(*saveStage)); !fault.empty()) return fault;
    }
    if (saveMap) {
        // Only the folder is tested, because the file name carries the time of saving and is not
        // known yet.
        const std::string problem = engine::FileSystem::FolderWriteProblem(kMapFolder);
        if (!problem.empty()) return fmt::format("--save-map: the folder {} {}", kMapFolder, problem);
    }
    return {};
}

// Parse asks this before it takes the next argument as a value. A new switch belongs here and in
// ParseOption: left out here, it would swallow the argument after it.
bool PoolGenOptions::IsSwitch(const std::string& name) {
    return name == "help" || name == "save-map" || name == "quiet" || name == "summary" || name == "check";
}

bool PoolGenOptions::ParseOption(const std::string& name, const std::optional<std::string>& value,
                                 std::string& error) {
    if (IsSwitch(name)) {
        if (value) {
            error = fmt::format("--{} takes no value", name);
            return false;
        }
        if (name == "help") help = true;
        if (name == "save-map") saveMap = true;
        if (name == "quiet") quiet = true;
        if (name == "summary") summary = true;
        if (name == "check") check = true;
        return true;
    }
    // From here on value is set, because Parse returns early when an option that is no switch has
    // none; the dereferences below rely on that.
    if (name == "command") {
        // Checked against the generator's own command table, so an unknown name fails before a
        // scene is made.
        if (!PoolMapGenerator::Commands().Contains(*value)) {
            error = fmt::format("unknown command \"{}\" (see --help for the list)", *value);
            return false;
        }
        command = *value;
        return true;
    }
    if (name == "shared-seed" || name == "save-stage") {
        const std::optional<int> number = PoolGenSetting::ParseInt(*value);
        if (!number) {
            error = fmt::format("--{} expects a whole number, got \"{}\"", name, *value);
            return false;
        }
        // Keeps the number within the lower bound of the stageNo setting, which Parse fills from
        // it. A shared seed may be negative.
        if (name == "save-stage" && *number < 1) {
            error = fmt::format("--save-stage expects a stage number of at least 1, got {}", *number);
            return false;
        }
        (name == "shared-seed" ? sharedSeed : saveStage) = *number;
        return true;
    }
    if (name == "out") {
        outPath = *value;
        return true;
    }
    // Settings are looked up last, so a setting named like one of the options above could never be
    // reached.
    if (const PoolGenSetting* setting = PoolGenSetting::Find(name)) return ParseSetting(*setting, *value, error);
    error = fmt::format("unknown option --{} (see --help)", name);
    return false;
}

bool PoolGenOptions::ParseSetting(const PoolGenSetting& setting, const std::string& value, std::string& error) {
    const std::optional<PoolGenSetting::Value> parsed = setting.Parse(value, error);
    if (!parsed) return false;
    // A setting given twice overwrites its first value, so the last one counts.
    settings[setting.name] = *parsed;
    return true;
}

std::string PoolGenOptions::StagePath(int stageNo) {
    // Pads to at least two digits: 3 gives stage_03.json and 120 gives stage_120.json.
    return fmt::format("Assets/Resources/Stages/stage_{:02d}.json", stageNo);
}

std::string PoolGenOptions::Usage() {
    std::string text =
        "Usage: poolgen [options]\n"
        "Runs one command of the pool map generator headless, prints the log to\n"
        "stdout and saves the map the command built. Run it from the project folder.\n"
        "\n"
        "Options:\n"
        "  --help                 this text\n"
        "  --command TEXT         the generator command to run (default: the main map)\n"
        "  --shared-seed N        seed the engine's shared generator first, so that a run\n"
        "                         can be repeated exactly\n"
        "  --save-map             save as Assets/Resources/Maps/map_<yyyyMMdd_HHmmss>.json\n"
        "  --save-stage N         save as Assets/Resources/Stages/stage_NN.json\n"
        "                         (sets --stageNo N unless it is given)\n"
        "  --out PATH             save the map document at PATH\n"
        "  --quiet                do not print the log\n"
        "  --summary              print one line about the map: start, goal, their grid\n"
        "                         distance, path length, large pools, slides, rule breaks\n"
        "                         and generator warnings\n"
        "  --check                print every break of a stage rule (slides, islands,\n"
        "                         stairs, props, ceilings, ways out of the water) and save\n"
        "                         nothing when there is one\n"
        "  Values may also be written --name=value.\n"
        "\n"
        "Generator settings (--name value; count = number of stand-in templates in the list):\n";
    // A freshly made generator supplies the defaults shown, so the help follows the initial values
    // of its fields.
    const PoolMapGenerator defaults;
    // Settings and commands are listed from the same tables the parser checks, so a new entry
    // appears here without a change to the text.
    for (const PoolGenSetting& s : PoolGenSetting::All())
        text += fmt::format("  --{:<24}{:<6} {:<26} default {}\n", s.name, s.KindName(), s.RangeText(),
                            s.DefaultText(defaults));
    text += "\nCommands:\n";
    for (const auto& [name, operation] : PoolMapGenerator::Commands()) text += "  \"" + name + "\"\n";
    return text;
}
