#pragma once

#include <memory>

#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerDebugDisplay;
class PoolMapBuilder;

// F3 shows and hides the player's debug line. The display reads the
// builder's map once, on its first frame, so a fresh display is made each
// time it is shown and whenever a new map has been built while it shows.
class DebugLineToggle : public engine::Behaviour<DebugLineToggle> {
public:
    engine::Ref<engine::GameObject> player;

    void Start() override;
    void Update() override;

private:
    void Show();
    void Hide();

    engine::Ref<PoolMapBuilder> builder;
    engine::Ref<PlayerDebugDisplay> display;
    std::shared_ptr<PoolMapData> shownMap;
};
