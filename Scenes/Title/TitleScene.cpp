/*
 * Builds the title scene's object tree: the shared singletons, the TitleManager, then one canvas
 * with the backdrop and three panels. Each panel function hangs its widgets under the canvas and
 * returns the panel, which Build stores in the manager. Control flows back through the button
 * listeners, which call the manager by a captured pointer, so the manager has to exist before the
 * panels are built.
 */
#include "Scenes/Title/TitleScene.h"

#include <string>

#include "Scenes/Common/PhoneLayout.h"
#include "Scenes/Common/SceneEssentials.h"
#include "Scenes/Common/SceneNames.h"
#include "Scenes/Common/SpanAcross.h"
#include "Scenes/Title/TitleBackdrop.h"
#include "Scripts/Game/TitleManager.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputHint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

constexpr int kStageColumns = 5;
// Zero alpha, so the title and stage select panels group their widgets without covering the
// backdrop.
const glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kButtonHeight = PhoneLayout::kButtonHeight;
const glm::vec2 kStageButton{160.0f, kButtonHeight};
constexpr float kStageGap = 24.0f;

engine::Text* Heading(GameObject* parent, const std::string& name, const std::string& text, float size) {
    engine::Text* label = UIFactory::Label(parent, name, text, size);
    label->SetFont(engine::Font::DefaultBold());
    label->SetShadow({0.0f, 0.02f, 0.08f, 0.8f}, {0.0f, 6.0f});
    // Keeps a heading on one line even when its rectangle is narrower than the words.
    label->SetWrap(false);
    return label;
}

// Heights are fractions of the screen counted from the top: name at 0.255, tagline at 0.41,
// buttons from 0.55.
GameObject* BuildTitlePanel(GameObject* canvas, TitleManager* title, bool withDeveloperTools) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas Title", kClear);
    engine::Text* name = Heading(panel, "GameName", "POOL HALL", 170.0f);
    name->SetColor({0.93f, 0.98f, 1.0f, 1.0f});
    SpanAcross(name->rectTransform(), 0.255f, 1600.0f, 210.0f, 60.0f);
    engine::Text* tagline = UIFactory::Label(panel, "Tagline", "Wander the tiled halls. Ride the slides. Find the goal.", 44.0f);
    tagline->SetColor({0.62f, 0.86f, 1.0f, 1.0f});
    // Two lines on an upright phone.
    SpanAcross(tagline->rectTransform(), 0.41f, 1600.0f, 100.0f, 60.0f);

    // The listener holds a plain pointer, so the manager must live as long as the button.
    UIFactory::Button(panel, "ButtonStart", "START", {0.5f, 0.55f}, {0.0f, 0.0f}, {480.0f, kButtonHeight})
        ->AddListener([title] { title->ButtonStart(); });
    // Shares START's anchor and is moved down by one button height plus 20, so the gap between the
    // two stays 20 units if kButtonHeight changes.
    UIFactory::Button(panel, "ButtonExit", "QUIT", {0.5f, 0.55f}, {0.0f, kButtonHeight + 20.0f}, {360.0f, kButtonHeight})
        ->AddListener([title] { title->OnClickExit(); });
    // Sits 40 units in from the bottom right corner and loads its scene directly, without going
    // through the manager.
    if (withDeveloperTools) {
        UIFactory::Button(panel, "ButtonMapPicker", "MAP PICKER", {1.0f, 1.0f}, {-40.0f, -40.0f}, {340.0f, kButtonHeight})
            ->AddListener([] { engine::SceneManager::LoadScene(SceneNames::kMapSelectScene); });
    }
    return panel;
}

GameObject* BuildStageSelectPanel(GameObject* canvas, TitleManager* title) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas StageSelect", kClear);
    const int count = PoolMapStageLoader::GetStageCount();
    // Rounds up, so a partly filled row still gets its height: 12 stages give (12 + 4) / 5 = 3
    // rows, and 0 stages give none.
    const int rows = (count + kStageColumns - 1) / kStageColumns;
    // One button plus one gap, 184 units across. Five steps less the gap after the last column
    // make the grid 896 wide.
    const glm::vec2 step = kStageButton + glm::vec2(kStageGap);
    // Five columns fit across an upright phone with a margin on each side.
    const float gridWidth = kStageColumns * step.x - kStageGap;
    // The height adds up 180 units for the heading, the button rows, and the BACK button with 60
    // units of margin. The 180 must match the row offset used in the loop below.
    GameObject* card = UIFactory::Card(panel, "Card", {0.5f, 0.55f}, {0.0f, 0.0f},
                                       {gridWidth + 100.0f, 180.0f + rows * step.y + kButtonHeight + 60.0f});
    Heading(card, "Heading", "SELECT STAGE", 84.0f)->rectTransform()->Pin({0.5f, 0.0f}, {0.0f, 20.0f}, {gridWidth, 150.0f});
    for (int i = 0; i < count; ++i) {
        const int stageNo = i + 1;
        // Columns are centred on the card: column 0 lies at (0 - 2) * 184 = -368, column 2 at 0
        // and column 4 at 368. Stage 6 has i = 5, which is column 0 of the second row.
        const glm::vec2 offset{(static_cast<float>(i % kStageColumns) - (kStageColumns - 1) * 0.5f) * step.x,
                               180.0f + static_cast<float>(i / kStageColumns) * step.y};
        UIFactory::Button(card, "ButtonStage" + std::to_string(stageNo), std::to_string(stageNo), {0.5f, 0.0f}, offset,
                          kStageButton)
            ->AddListener([title, stageNo] { title->OnClickStage(stageNo); });
    }
    UIFactory::Button(card, "ButtonBack", "BACK", {0.5f, 1.0f}, {0.0f, -36.0f}, {320.0f, kButtonHeight})
        ->AddListener([title] { title->ShowTitle(); });
    return panel;
}

GameObject* BuildLoadingPanel(GameObject* canvas, TitleManager* title) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas NowLoading", {0.01f, 0.03f, 0.08f, 0.88f});
    SpanAcross(Heading(panel, "Loading", "NOW LOADING", 90.0f)->rectTransform(), 0.45f, 1400.0f, 140.0f);
    // The manager gets the bar here, since the function's return value is already taken by the
    // panel.
    title->loadingSlider = UIFactory::ProgressBar(panel, "LoadingBar", {0.5f, 0.58f});
    SpanAcross(title->loadingSlider->GetComponent<engine::RectTransform>(), 0.58f, 1100.0f, 44.0f, 90.0f);
    engine::Text* tip = UIFactory::Label(panel, "Hint", "", 36.0f);
    tip->SetColor({0.62f, 0.78f, 0.92f, 1.0f});
    SpanAcross(tip->rectTransform(), 0.68f, 1400.0f, 100.0f, 90.0f);
    // This is engine::InputHint, which takes its label and both texts through Set, not the
    // InputHint of Scenes/Title. The label is created empty and relies on it for its words.
    tip->gameObject()->AddComponent<engine::InputHint>()->Set(tip, "Tip: hold Shift to sprint, Space to jump.",
                                                              "Tip: hold RUN to sprint, tap JUMP to jump.");
    return panel;
}

}  // namespace

void TitleScene::Build(bool withDeveloperTools) {
    SceneEssentials::PlaceSingletons();
    auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();

    GameObject* canvas = UIFactory::ShortSideCanvas("Canvas");
    TitleBackdrop::Build(canvas);
    title->canvasTitle = BuildTitlePanel(canvas, title, withDeveloperTools);
    title->canvasStageSelect = BuildStageSelectPanel(canvas, title);
    title->canvasNowLoading = BuildLoadingPanel(canvas, title);
}
