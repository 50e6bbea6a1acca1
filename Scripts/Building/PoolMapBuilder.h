#pragma once

#include <memory>

#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Turns a pool map into the scene objects of a pool hall under buildRoot.
// (The build passes arrive with the world's templates; until then the
// builder only keeps the map it was handed.)
class PoolMapBuilder : public engine::Behaviour<PoolMapBuilder> {
public:
    std::shared_ptr<PoolMapData> mapData;
    engine::Ref<engine::Transform> buildRoot;

    void BuildMapFromData(std::shared_ptr<PoolMapData> data);
};
