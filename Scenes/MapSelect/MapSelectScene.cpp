/*
 * Builds the map picker: a generator with a player, and a list of buttons under a title button.
 * The generator's builder is given the player, while MapSelectUI gets the list's parent and the
 * button template. Positions derive from the banner height, the margin and the row size, so a
 * change to one of these moves the title button and the list together.
 */
#include "Scenes/MapSelect/MapSelectScene.h"

#include "Scenes/Common/PhoneLayout.h"
#include "Scenes/Common/SceneEssentials.h"
#include "Scenes/Common/SceneNames.h"
#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/Game/MapSelectUI.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

constexpr float kMargin = 30.0f;
// Shared by the title button and the list's rows, so both keep the same size.
const glm::vec2 kRowSize{420.0f, PhoneLayout::kButtonHeight};

// The list's button: a rounded button in the style's colour with its caption below it.
GameObject* ButtonTemplate() {
    const engine::UIStyle& style = engine::UIStyle::Current();
    GameObject* button = GameObject::CreateTemplate("MapButton");
    // The touch minimum is for the height; the zero sets none for the width.
    button->AddComponent<engine::RectTransform>()->SetMinSizeDp({0.0f, style.minTouchSizeDp});
    auto* image = button->AddComponent<engine::Image>();
    image->SetColor(style.buttonColor);
    image->SetCornerRadius(style.buttonCornerRadius);
    button->AddComponent<engine::Button>()->SetColors(style.buttonTints);
    GameObject* caption = GameObject::CreateTemplate("Text");
    caption->transform()->SetParent(button->transform(), false);
    // Keeps 16 units free at each side: in a row 420 wide the name has 388 to fit in.
    caption->AddComponent<engine::RectTransform>()->Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    auto* text = caption->AddComponent<engine::Text>();
    text->SetFontSize(34.0f);
    text->SetColor(style.buttonTextColor);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // Map names are file names, long and without spaces: they shrink to fit.
    text->SetWrap(false);
    text->SetShrinkToFit(true);
    return button;
}

}  // namespace

void MapSelectScene::Build() {
    SceneEssentials::PlaceSingletons();
    SceneEssentials::MainCamera();
    SceneEssentials::Lighting();
    PoolMapGenerator* generator = SceneEssentials::Generator();
    GameObject* player = engine::Instantiate(PlayerTemplate::Create());
    player->SetName("Player");
    generator->builder->playerObject = player;
    SceneEssentials::DebugLine(player);

    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas MapSelect");
    // Down the left side, below the banner's height (on an upright phone the
    // banner spans the top).
    UIFactory::Button(canvas, "ButtonTitle", "TITLE", {0.0f, 0.0f}, {kMargin, PhoneLayout::kBannerHeight + kMargin}, kRowSize)
        ->AddListener([] { engine::SceneManager::LoadScene(SceneNames::kTitleScene); });
    // From below the title button down to the bottom margin.
    GameObject* content = UIFactory::Element(canvas, "Content", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* area = content->GetComponent<engine::RectTransform>();
    // Banner, margin, title button, margin again. With a banner of 150 and a row of 120, for
    // example, top would be 150 + 60 + 120 = 330.
    const float top = PhoneLayout::kBannerHeight + kMargin * 2.0f + kRowSize.y;
    area->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    area->SetAnchoredPosition({kMargin, top});
    // The anchors span the full height, so y is an amount taken off it: top above and one margin
    // below. With top at 330, a canvas 1920 high would leave 1920 - 360 = 1560 for the list.
    area->SetSizeDelta({kRowSize.x, -(top + kMargin)});
    content->AddComponent<engine::ColumnLayout>()->SetRowSize(kRowSize);

    auto* picker = GameObject::Create("MapSelectUI")->AddComponent<MapSelectUI>();
    picker->contentParent = content->transform();
    picker->buttonPrefab = ButtonTemplate();
}
