#pragma once

#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// Stage documents in the application's persistent data folder, one file per
// stage number: <folder>/stage_<n>.json.
class PoolMapSaveSystem {
public:
    // Writes the map under its stageNo; the folder must exist. False (logged)
    // when the map could not be read back or the file could not be written;
    // a file already there is then kept.
    static bool Save(const PoolMapData& map);
    // The saved stage, or nullptr when there is none (logged) or it is malformed.
    static std::shared_ptr<PoolMapData> Load(int stageNo);
    static bool Exists(int stageNo);
    // At least 10: the larger of 10 and the number of saved stage files.
    static int GetStageCount();

private:
    static std::string GetPath(int stageNo);
};
