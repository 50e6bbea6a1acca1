/*
 * Fills the picker with one button per listed map and builds the chosen map on a click. Start
 * copies the template once per name, and each copy's listener leads to OnClickMap, which loads the
 * document and hands it to the scene's generator.
 */
#include "Scripts/Game/MapSelectUI.h"

#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/MapModel/PoolMapLoader.h"
#include "Scripts/MapModel/PoolMapSaveLoad.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void MapSelectUI::Start() {
    if (!buttonPrefab) {
        engine::Debug::LogWarning("MapSelectUI: no button template set");
        return;
    }
    for (const std::string& mapName : PoolMapLoader::GetMapList()) AddMapButton(mapName);
}

void MapSelectUI::AddMapButton(const std::string& mapName) {
    engine::GameObject* copy = engine::Instantiate(buttonPrefab.get(), contentParent.get());
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->SetText(mapName);
    if (auto* button = copy->GetComponentInChildren<engine::Button>(true)) {
        // The name is captured by value, because the reference parameter is no longer usable when
        // a click comes; self is tested before the call for the same reason.
        button->AddListener([self = engine::Ref<MapSelectUI>(this), mapName] {
            if (self) self->OnClickMap(mapName);
        });
    }
}

void MapSelectUI::OnClickMap(const std::string& mapName) {
    engine::Debug::Log("Selected map: " + mapName);
    std::shared_ptr<PoolMapData> map = PoolMapSaveLoad::LoadMap(mapName);
    if (auto* generator = engine::FindObjectOfType<PoolMapGenerator>()) {
        generator->BuildFromMapData(map);
    } else {
        engine::Debug::LogWarning("MapSelectUI: no PoolMapGenerator in the scene");
    }
}
