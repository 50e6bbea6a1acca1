/*
 * Saves maps as JSON files named after the current time and loads them by name. The two ends use
 * different stores: SaveMap writes through the file system, LoadMap reads through the resource
 * store.
 */
#include "Scripts/MapModel/PoolMapSaveLoad.h"

#include "Scripts/MapModel/PoolMapDocument.h"
#include "engine/core/Log.h"
#include "engine/io/DateTime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

bool PoolMapSaveLoad::SaveMap(const PoolMapData& map) {
    const std::string name = "map_" + engine::DateTime::Now().Format("yyyyMMdd_HHmmss") + ".json";
    const std::string path = engine::FileSystem::Combine(saveFolder, name);
    // Checked before the folder is created, so a refused map leaves nothing behind on disk.
    if (!PoolMapDocument::CanWrite(map, path)) return false;
    if (!engine::FileSystem::DirectoryExists(saveFolder) && !engine::FileSystem::CreateDirectory(saveFolder))
        return false;
    if (!engine::FileSystem::WriteAllText(path, PoolMapDocument::ToJson(map))) return false;
    engine::Debug::Log("Saved map to: " + path);
    return true;
}

std::shared_ptr<PoolMapData> PoolMapSaveLoad::LoadMap(const std::string& mapName) {
    const std::string path = engine::FileSystem::Combine("Maps", mapName);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("Failed to load map: " + mapName);
        return nullptr;
    }
    std::shared_ptr<PoolMapData> map = PoolMapDocument::FromJson(*text, path);
    // Only success is logged here; a null map from the parser is passed on as it is.
    if (map) engine::Debug::Log("Loaded map: " + mapName);
    return map;
}
