// poolgen: the generator's editor command menu for the command line. Makes a
// headless scene with a PoolMapGenerator and its PoolMapBuilder, applies the
// settings given, runs one command and saves the map it built.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Generation/StageRules.h"
#include "Scripts/Generation/StartGoalSearch.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapSaveLoad.h"
#include "editor/poolgen/PoolGenOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/math/Random.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kRunError = 1;

// The log goes to stdout; quiet, only its errors, to stderr, so that no
// failure goes unseen.
void PrintLogTo(bool quiet) {
    engine::Debug::SetEcho(false);
    engine::Debug::SetListener([quiet](const engine::LogEntry& entry) {
        if (quiet && entry.level != engine::LogLevel::Error) return;
        std::FILE* out = quiet ? stderr : stdout;
        std::fprintf(out, "[%s] %s\n", engine::ToString(entry.level), entry.message.c_str());
        std::fflush(out);
    });
}

void ApplySettings(PoolMapGenerator& generator, const PoolGenOptions& options) {
    for (const PoolGenSetting& setting : PoolGenSetting::All()) {
        const auto given = options.settings.find(setting.name);
        if (given != options.settings.end())
            setting.Apply(generator, given->second);
        else if (setting.IsTemplateList())
            setting.Apply(generator, setting.defaultCount);
    }
}

PoolMapGenerator& MakeGeneratorScene() {
    engine::GameObject* owner = engine::GameObject::Create("PoolMapGenerator");
    auto* generator = owner->AddComponent<PoolMapGenerator>();
    auto* builder = owner->AddComponent<PoolMapBuilder>();
    engine::GameObject* buildRoot = engine::GameObject::Create("BuildRoot");
    buildRoot->transform()->SetParent(owner->transform());
    builder->buildRoot = buildRoot->transform();
    generator->builder = builder;
    return *generator;
}

int CountLargePools(const PoolMapData& map) {
    int count = 0;
    for (const auto& node : map.bspNodeList) count += node && node->roomType == RoomType::LargePool ? 1 : 0;
    return count;
}

// Path cells inside a pool: a pool is sunk below its room's floor, so a path
// through one may have no way back up.
int CountPathCellsInWater(const PoolMapData& map) {
    int count = 0;
    for (const glm::ivec2 cell : map.debugPathCells)
        for (const WaterAreaData& area : map.waterAreas)
            if (cell.x >= area.minCell.x && cell.x <= area.maxCell.x && cell.y >= area.minCell.y &&
                cell.y <= area.maxCell.y) {
                ++count;
                break;
            }
    return count;
}

// Warnings of the generation itself: those logged before the main map's end
// line, not the builder's about the templates poolgen leaves unset.
int GeneratorWarnings() {
    int count = 0;
    for (const engine::LogEntry& entry : engine::Debug::Entries()) {
        if (entry.message == "GenerateMainMap::End") break;
        if (entry.level == engine::LogLevel::Warning) ++count;
    }
    return count;
}

void PrintSummary(const PoolMapData& map, size_t ruleBreaks) {
    const glm::ivec2 s = map.startCell, g = map.goalCell;
    std::cout << fmt::format(
        "summary: map={} stage={} size={}x{} cellSize={} seed={} start=({}, {}) goal=({}, {}) distance={} "
        "path={} pathInWater={} reachable={} largePools={} slides={} islands={} breaks={} warnings={}\n",
        map.mapName, map.stageNo, map.width, map.height, map.cellSize, map.seed, s.x, s.y, g.x, g.y,
        std::abs(s.x - g.x) + std::abs(s.y - g.y), map.debugPathCells.size(), CountPathCellsInWater(map), map.debugReachableCells.size(),
        CountLargePools(map), map.slides.size(), map.islands.size(), ruleBreaks, GeneratorWarnings());
}

// Prints every rule break; true when there is none.
bool ReportRuleBreaks(const std::vector<RuleBreak>& breaks) {
    for (const RuleBreak& b : breaks) std::cerr << "poolgen: rule break: " << b.rule << ": " << b.where << "\n";
    return breaks.empty();
}

bool WriteDocument(const PoolMapData& map, const std::string& path) {
    if (!PoolMapDocument::CanWrite(map, path)) return false;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !engine::FileSystem::CreateDirectory(path.substr(0, slash)))
        return false;
    if (!engine::FileSystem::WriteAllText(path, PoolMapDocument::ToJson(map))) return false;
    std::cout << "poolgen: wrote " << path << "\n";
    return true;
}

bool SaveRequested(const PoolGenOptions& options) {
    return options.saveMap || options.saveStage || options.outPath;
}

bool IsSafe(const PoolMapData& map, glm::ivec2 cell) {
    return StartGoalSearch::IsSafeStartGoalCell(map, cell.x, cell.y);
}

// A stage is played from its start to its goal: both must be safe floor,
// and apart.
bool HasAStageStartAndGoal(const PoolMapData& map) {
    if (map.startCell != map.goalCell && IsSafe(map, map.startCell) && IsSafe(map, map.goalCell)) return true;
    std::cerr << fmt::format(
        "poolgen: the map has no distinct safe start and goal (start ({}, {}), goal ({}, {})), so it is no "
        "stage; stage {} not saved\n",
        map.startCell.x, map.startCell.y, map.goalCell.x, map.goalCell.y, map.stageNo);
    return false;
}

bool Save(const PoolMapData& map, const PoolGenOptions& options) {
    if (options.saveMap && !PoolMapSaveLoad::SaveMap(map)) return false;
    if (options.saveStage &&
        (!HasAStageStartAndGoal(map) || !WriteDocument(map, PoolGenOptions::StagePath(*options.saveStage))))
        return false;
    if (options.outPath && !WriteDocument(map, *options.outPath)) return false;
    return true;
}

int Run(const PoolGenOptions& options) {
    engine::Engine engine;
    PrintLogTo(options.quiet);
    if (options.sharedSeed) engine::Random::InitState(*options.sharedSeed);

    PoolMapGenerator& generator = MakeGeneratorScene();
    ApplySettings(generator, options);
    generator.RunCommand(options.command);

    // The map the command built; clearing builds none, and a failed
    // generation hands the builder none.
    const std::shared_ptr<PoolMapData> built = generator.builder ? generator.builder->mapData : nullptr;
    if (!built) {
        if (!SaveRequested(options) && options.command == "Clear Map Data") return 0;
        std::cerr << "poolgen: \"" << options.command << "\" built no map; nothing saved\n";
        return kRunError;
    }
    const std::vector<RuleBreak> breaks = StageRules::Check(*built);
    if (options.summary) PrintSummary(*built, breaks.size());
    if (options.check && !ReportRuleBreaks(breaks)) {
        std::cerr << "poolgen: the map breaks " << breaks.size() << " stage rules; nothing saved\n";
        return kRunError;
    }
    return Save(*built, options) ? 0 : kRunError;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<PoolGenOptions> options = PoolGenOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "poolgen: " << error << "\nRun poolgen --help for the options and commands.\n";
        return kUsageError;
    }
    if (options->help) {
        std::cout << PoolGenOptions::Usage();
        return 0;
    }
    return Run(*options);
}
