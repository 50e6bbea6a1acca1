#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ImmediateGUI.h"

// A development aid: one line in the top-left corner with the player's
// cell, height, floor level, partition leaf and room type, read from the map
// the scene's builder held on the display's first frame.
class PlayerDebugDisplay : public engine::Behaviour<PlayerDebugDisplay>, public engine::ImmediateGUI {
public:
    engine::Ref<engine::GameObject> player;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    const std::string& DebugInfo() const { return debugInfo; }

private:
    static std::shared_ptr<BSPNode> GetNodeAtPosition(const glm::vec3& pos, const PoolMapData& map);

    std::shared_ptr<PoolMapData> mapData;
    engine::Ref<PoolMapBuilder> builder;
    std::string debugInfo;
};
