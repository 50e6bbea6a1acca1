#pragma once

#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// Reads the stage documents of the resource store by stage number.
class PoolMapStageLoader {
public:
    // The number of text resources in "Stages".
    static int GetStageCount();
    // The stage's map, or nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<PoolMapData> Load(int stageNo);
    static bool Exists(int stageNo);

private:
    static std::string GetResourcePath(int stageNo);
};
