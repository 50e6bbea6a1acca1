/*
 * Turns a stage number into a resource path, which Load and Exists share, and parses the text
 * found there into a map.
 */
#include "Scripts/MapModel/PoolMapStageLoader.h"

#include <fmt/format.h>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

int PoolMapStageLoader::GetStageCount() { return engine::Resources::CountText("Stages"); }

std::shared_ptr<PoolMapData> PoolMapStageLoader::Load(int stageNo) {
    const std::string path = GetResourcePath(stageNo);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("Stage json not found: Resources/" + path + ".json");
        return nullptr;
    }
    return PoolMapDocument::FromJson(*text, path);
}

bool PoolMapStageLoader::Exists(int stageNo) { return engine::Resources::Exists(GetResourcePath(stageNo)); }

// Pads to at least two digits and adds no extension: 3 gives "Stages/stage_03", 120 gives
// "Stages/stage_120". Resources named without the zero are not found.
std::string PoolMapStageLoader::GetResourcePath(int stageNo) { return fmt::format("Stages/stage_{:02d}", stageNo); }
