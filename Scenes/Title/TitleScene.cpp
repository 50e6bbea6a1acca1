#include "Scenes/Title/TitleScene.h"

#include <string>

#include "Scenes/Game/SceneEssentials.h"
#include "Scenes/Title/TitleBackdrop.h"
#include "Scripts/Game/TitleManager.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

using engine::GameObject;
using engine::UIFactory;

constexpr int kStageColumns = 5;
const glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

engine::Text* Heading(GameObject* parent, const std::string& name, const std::string& text, float size,
                      const glm::vec2& anchor, const glm::vec2& box) {
    engine::Text* label = UIFactory::Label(parent, name, text, size);
    label->SetFont(engine::Font::DefaultBold());
    label->SetShadow({0.0f, 0.02f, 0.08f, 0.8f}, {0.0f, 6.0f});
    label->rectTransform()->Pin(anchor, {0.0f, 0.0f}, box);
    return label;
}

GameObject* BuildTitlePanel(GameObject* canvas, TitleManager* title, bool withDeveloperTools) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas Title", kClear);
    Heading(panel, "GameName", "POOL HALL", 190.0f, {0.5f, 0.27f}, {1600.0f, 240.0f})->SetColor({0.93f, 0.98f, 1.0f, 1.0f});
    engine::Text* tagline = UIFactory::Label(panel, "Tagline", "Wander the tiled halls. Ride the slides. Find the goal.", 44.0f);
    tagline->SetColor({0.62f, 0.86f, 1.0f, 1.0f});
    tagline->rectTransform()->Pin({0.5f, 0.41f}, {0.0f, 0.0f}, {1600.0f, 70.0f});

    UIFactory::Button(panel, "ButtonStart", "START", {0.5f, 0.55f})->AddListener([title] { title->ButtonStart(); });
    UIFactory::Button(panel, "ButtonExit", "QUIT", {0.5f, 0.55f}, {0.0f, 130.0f}, {360.0f, 90.0f})
        ->AddListener([title] { title->OnClickExit(); });
    if (withDeveloperTools) {
        UIFactory::Button(panel, "ButtonMapPicker", "MAP PICKER", {1.0f, 1.0f}, {-40.0f, -40.0f}, {340.0f, 80.0f})
            ->AddListener([] { engine::SceneManager::LoadScene("MapSelectScene"); });
    }
    return panel;
}

GameObject* BuildStageSelectPanel(GameObject* canvas, TitleManager* title) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas StageSelect", kClear);
    const int count = PoolMapStageLoader::GetStageCount();
    const int rows = (count + kStageColumns - 1) / kStageColumns;
    const glm::vec2 cell{210.0f, 150.0f};
    GameObject* card = UIFactory::Card(panel, "Card", {0.5f, 0.55f}, {0.0f, 0.0f},
                                       {kStageColumns * cell.x + 120.0f, rows * cell.y + 330.0f});
    Heading(card, "Heading", "SELECT STAGE", 84.0f, {0.5f, 0.0f}, {1000.0f, 150.0f})->rectTransform()->SetAnchoredPosition(
        {0.0f, 30.0f});
    for (int i = 0; i < count; ++i) {
        const int stageNo = i + 1;
        const glm::vec2 offset{(static_cast<float>(i % kStageColumns) - (kStageColumns - 1) * 0.5f) * cell.x,
                               180.0f + static_cast<float>(i / kStageColumns) * cell.y};
        UIFactory::Button(card, "ButtonStage" + std::to_string(stageNo), std::to_string(stageNo), {0.5f, 0.0f}, offset,
                          {180.0f, 120.0f})
            ->AddListener([title, stageNo] { title->OnClickStage(stageNo); });
    }
    UIFactory::Button(card, "ButtonBack", "BACK", {0.5f, 1.0f}, {0.0f, -40.0f}, {320.0f, 90.0f})
        ->AddListener([title] { title->ShowTitle(); });
    return panel;
}

GameObject* BuildLoadingPanel(GameObject* canvas, TitleManager* title) {
    GameObject* panel = UIFactory::Panel(canvas, "Canvas NowLoading", {0.01f, 0.03f, 0.08f, 0.88f});
    Heading(panel, "Loading", "NOW LOADING", 90.0f, {0.5f, 0.45f}, {1400.0f, 140.0f});
    title->loadingSlider = UIFactory::ProgressBar(panel, "LoadingBar", {0.5f, 0.58f}, {0.0f, 0.0f}, {1100.0f, 44.0f});
    engine::Text* hint = UIFactory::Label(panel, "Hint", "Tip: hold Shift to sprint, Space to jump.", 36.0f);
    hint->SetColor({0.62f, 0.78f, 0.92f, 1.0f});
    hint->rectTransform()->Pin({0.5f, 0.68f}, {0.0f, 0.0f}, {1400.0f, 60.0f});
    return panel;
}

}  // namespace

void TitleScene::Build(bool withDeveloperTools) {
    SceneEssentials::PlaceSingletons();
    auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();

    GameObject* canvas = UIFactory::Canvas("Canvas");
    TitleBackdrop::Build(canvas);
    title->canvasTitle = BuildTitlePanel(canvas, title, withDeveloperTools);
    title->canvasStageSelect = BuildStageSelectPanel(canvas, title);
    title->canvasNowLoading = BuildLoadingPanel(canvas, title);
}
