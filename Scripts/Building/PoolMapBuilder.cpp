#include "Scripts/Building/PoolMapBuilder.h"

#include "engine/core/Log.h"

void PoolMapBuilder::BuildMapFromData(std::shared_ptr<PoolMapData> data) {
    if (!data) {
        engine::Debug::LogError("mapData is null");
        return;
    }
    mapData = std::move(data);
}
