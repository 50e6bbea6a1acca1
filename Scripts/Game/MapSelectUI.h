#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A developer's map picker: one button per map document of the resource
// folder "Maps"; a click clears the current build and builds that map here.
class MapSelectUI : public engine::Behaviour<MapSelectUI> {
public:
    engine::Ref<engine::Transform> contentParent;
    engine::Ref<engine::GameObject> buttonPrefab;

    void Start() override;

private:
    void AddMapButton(const std::string& mapName);
    void OnClickMap(const std::string& mapName);
};
