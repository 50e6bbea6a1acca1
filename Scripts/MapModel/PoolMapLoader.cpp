/*
 * Passes on the names the resource store lists under "Maps", without filtering them.
 */
#include "Scripts/MapModel/PoolMapLoader.h"

#include "engine/io/Resources.h"

std::vector<std::string> PoolMapLoader::GetMapList() { return engine::Resources::TextNames("Maps"); }
