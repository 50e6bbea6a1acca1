#include "Scenes/Game/GamePanels.h"

#include <string>

#include "Scenes/Common/PhoneLayout.h"
#include "Scenes/Common/SpanAcross.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/StageTitleUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

// The stage title above the HUD and the touch controls, below the black
// cover; the menu and clear panels above the cover, so that the menu can
// still be used when a stage has failed to load.
constexpr int kStageTitleOrder = 10;
constexpr int kBlackOrder = 30;
constexpr int kPanelOrder = 40;

// Card layout (PhoneLayout's units): narrow enough for an upright phone,
// short enough for one held sideways.
constexpr float kCardWidth = 900.0f;
constexpr float kFirstButtonTop = 200.0f;
constexpr float kButtonStep = 180.0f;
const glm::vec2 kCardButton{580.0f, PhoneLayout::kButtonHeight};

engine::Text* BoldLabel(GameObject* parent, const std::string& name, const std::string& text, float size,
                        const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& box) {
    engine::Text* label = UIFactory::Label(parent, name, text, size);
    label->SetFont(engine::Font::DefaultBold());
    label->SetShadow({0.0f, 0.02f, 0.08f, 0.8f}, {0.0f, 5.0f});
    label->rectTransform()->Pin(anchor, offset, box);
    return label;
}


// A dimmed screen with a card of stacked buttons under a heading.
GameObject* ButtonCard(const std::string& name, const std::string& heading, const glm::vec4& headingColor,
                       const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
    GameObject* canvas = UIFactory::ShortSideCanvas(name, kPanelOrder);
    GameObject* panel = UIFactory::Panel(canvas, "Dim");
    const float height = kFirstButtonTop + kButtonStep * static_cast<float>(buttons.size()) + 20.0f;
    GameObject* card = UIFactory::Card(panel, "Card", {0.5f, 0.57f}, {0.0f, 0.0f}, {kCardWidth, height});
    engine::Text* title = BoldLabel(card, "Heading", heading, 92.0f, {0.5f, 0.0f}, {0.0f, 40.0f}, {kCardWidth - 60.0f, 130.0f});
    title->SetColor(headingColor);
    title->SetWrap(false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [caption, action] = buttons[i];
        UIFactory::Button(card, "Button" + caption, caption, {0.5f, 0.0f},
                          {0.0f, kFirstButtonTop + kButtonStep * static_cast<float>(i)}, kCardButton)
            ->AddListener(action);
    }
    canvas->SetActive(false);
    return canvas;
}

}  // namespace

StageTitleUI* GamePanels::StageTitle() {
    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas StageTitle", kStageTitleOrder);
    GameObject* banner = UIFactory::Element(canvas, "StageTitle", {0.5f, 0.30f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    SpanAcross(banner->GetComponent<engine::RectTransform>(), 0.30f, 1400.0f, 220.0f);
    auto* title = banner->AddComponent<StageTitleUI>();
    title->canvasGroup = banner->AddComponent<engine::CanvasGroup>();
    title->canvasGroup->SetBlocksRaycasts(false);
    // A soft dark band behind the letters keeps them readable on any hall.
    engine::Image* band =
        UIFactory::Image(banner, "Band", {0.0f, 0.02f, 0.06f, 0.45f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 85.0f);
    band->rectTransform()->Stretch(60.0f, 25.0f, 60.0f, 25.0f);
    band->rectTransform()->SetMaxSize({1100.0f, 0.0f});
    band->SetEdgeSoftness(60.0f);
    engine::Text* text = BoldLabel(banner, "StageText", "STAGE 1", 150.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    text->rectTransform()->Stretch();
    text->SetWrap(false);
    text->SetColor({1.0f, 0.97f, 0.86f, 1.0f});
    title->stageText = text;
    text->gameObject()->SetActive(false);
    return title;
}

GameObject* GamePanels::Black() {
    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas Black", kBlackOrder);
    GameObject* panel = UIFactory::Panel(canvas, "Black", {0.0f, 0.0f, 0.0f, 1.0f});
    engine::Text* text = UIFactory::Label(panel, "Loading", "Loading...", 44.0f);
    text->SetColor({0.55f, 0.7f, 0.85f, 1.0f});
    text->rectTransform()->Pin({1.0f, 1.0f}, {-60.0f, -50.0f}, {500.0f, 80.0f});
    text->SetAlignment(engine::TextAnchor::MiddleRight);
    return canvas;
}

GameObject* GamePanels::Menu(GameManager* game) {
    // The world runs on behind the menu, so it says what it is, not "paused".
    return ButtonCard("Canvas Menu", "MENU", {0.93f, 0.97f, 1.0f, 1.0f},
                      {{"BACK TO GAME", [game] { game->BackGame(); }},
                       {"RETRY", [game] { game->StartFromBeginning(); }},
                       {"TITLE", [game] { game->GoTitle(); }}});
}

GameObject* GamePanels::Clear(GameManager* game) {
    return ButtonCard("Canvas GameClear", "STAGE CLEAR!", {1.0f, 0.86f, 0.32f, 1.0f},
                      {{"NEXT STAGE", [game] { game->NextStage(); }},
                       {"RETRY", [game] { game->RetryStage(); }},
                       {"TITLE", [game] { game->GoTitle(); }}});
}
