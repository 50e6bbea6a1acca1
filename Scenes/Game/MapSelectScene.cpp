/*
 * Sets up a generator, a player and a column of map buttons down the left of the canvas. The
 * player is handed to the generator's builder, while MapSelectUI receives the list's parent and a
 * button template. The parent carries ColumnLayout, which places whatever buttons stand under it
 * on each update.
 */
#include "Scenes/Game/MapSelectScene.h"

#include "Scenes/Game/ColumnLayout.h"
#include "Scenes/Game/DebugLineToggle.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/SceneEssentials.h"
#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/Game/MapSelectUI.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

// The list's button: a rounded button in the style's colour with its caption below it.
GameObject* ButtonTemplate() {
    const engine::UIStyle& style = engine::UIStyle::Current();
    // Button and caption are both created as templates, since the whole is handed to MapSelectUI
    // as a prefab.
    GameObject* button = GameObject::CreateTemplate("MapButton");
    button->AddComponent<engine::RectTransform>();
    auto* image = button->AddComponent<engine::Image>();
    image->SetColor(style.buttonColor);
    image->SetCornerRadius(style.buttonCornerRadius);
    button->AddComponent<engine::Button>()->SetColors(style.buttonTints);
    GameObject* caption = GameObject::CreateTemplate("Text");
    caption->transform()->SetParent(button->transform(), false);
    caption->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = caption->AddComponent<engine::Text>();
    text->SetFontSize(34.0f);
    text->SetColor(style.buttonTextColor);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must not take the pointer hits meant for the
    // button under it.
    text->SetRaycastTarget(false);
    return button;
}

}  // namespace

void MapSelectScene::Build() {
    SceneEssentials::PlaceSingletons();
    SceneEssentials::MainCamera();
    SceneEssentials::Lighting();
    PoolMapGenerator* generator = SceneEssentials::Generator(GameScene::kCellSize);
    GameObject* player = engine::Instantiate(PlayerTemplate::Create());
    player->SetName("Player");
    generator->builder->playerObject = player;
    DebugLineToggle::Place(player);

    GameObject* canvas = UIFactory::Canvas("Canvas MapSelect");
    // Starts at 140: the title button ends at 30 + 80 = 110, and 30 more is the gap. A height of
    // 900 holds 12 of ColumnLayout's default rows, so a 13th button opens a second column.
    GameObject* content = UIFactory::Element(canvas, "Content", {0.0f, 0.0f}, {30.0f, 140.0f}, {420.0f, 900.0f});
    content->AddComponent<ColumnLayout>();
    UIFactory::Button(canvas, "ButtonTitle", "TITLE", {0.0f, 0.0f}, {30.0f, 30.0f}, {420.0f, 80.0f})
        ->AddListener([] { engine::SceneManager::LoadScene("TitleScene"); });

    auto* picker = GameObject::Create("MapSelectUI")->AddComponent<MapSelectUI>();
    picker->contentParent = content->transform();
    picker->buttonPrefab = ButtonTemplate();
}
