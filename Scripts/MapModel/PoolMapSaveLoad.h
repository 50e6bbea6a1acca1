#pragma once

#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// Saves maps at design time into the project folder behind the resource
// folder "Maps", and reads map documents from the resource store by name.
class PoolMapSaveLoad {
public:
    // Writes map to saveFolder as map_<yyyyMMdd_HHmmss>.json (local time),
    // replacing a map saved within the same second. False (logged) when the
    // map could not be read back or the file could not be written; a file
    // already there is then kept.
    static bool SaveMap(const PoolMapData& map);
    // The map "Maps/<mapName>", or nullptr (logged) when missing or malformed.
    static std::shared_ptr<PoolMapData> LoadMap(const std::string& mapName);

private:
    // Relative to the working directory, which is the project folder at design time.
    static inline std::string saveFolder = "Assets/Resources/Maps";
};
