/*
 * Drives the stage menu and the loading tip with taps, the back key, a keyboard key and mouse
 * moves, and checks the state of the game and its controls after them. The parameterised tests run
 * on a sideways and an upright screen; the two others use one wide screen and change the input
 * device midway. Each test starts the screen before the scene or stage.
 */
#include <string>

#include "GameOnScreen.h"
#include "Scenes/Player/MobileControls.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchOnlyGroup.h"

namespace {


// Counts entries whose whole text equals the message, each match adding 1; a longer line that
// merely contains it adds nothing.
int LogCount(const std::string& message) {
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Entries()) n += e.message == message;
    return n;
}

class TouchPlayTest : public GameOnScreenTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(TouchPlayTest, ATapOnTheMenuButtonOpensTheMenuAndRetryRestartsTheStage) {
    Start(GetParam().size, true);
    StartInStage(2);
    GameManager* gm = GameManager::Instance.get();
    Tap(CentreOf(MobileControls::kMenuButton));
    ASSERT_TRUE(gm->isMenuOpen());
    EXPECT_TRUE(gm->canvasMenu->activeSelf());
    EXPECT_FALSE(gm->playerInput->enabled());

    Tap(CentreOf("ButtonRETRY", "Canvas Menu"));
    EXPECT_FALSE(gm->isMenuOpen());
    // Stage 2 was loaded once already, so its number alone would not show that the retry loaded it
    // anew.
    ASSERT_TRUE(RunUntil([] { return StageLoaded(2, 2); }, 300)) << "stage 2 loaded again";
    EXPECT_FALSE(gm->canvasMenu->activeSelf());
    EXPECT_TRUE(gm->playerInput->enabled());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

TEST_P(TouchPlayTest, TheBackKeyOpensAndClosesTheMenu) {
    Start(GetParam().size, true);
    StartInStage(1);
    GameManager* gm = GameManager::Instance.get();
    PressBack();
    EXPECT_TRUE(gm->isMenuOpen());
    PressBack();
    EXPECT_FALSE(gm->isMenuOpen());
    // Two presses but one line: opening and closing do not both log it.
    EXPECT_EQ(LogCount("Push BackGame"), 1);
}

// The menu lies above the black cover that a failed load leaves up, so its
// buttons still take the pointer.
TEST_P(TouchPlayTest, AfterAFailedLoadTheMenusTitleButtonReachesTheTitle) {
    Start(GetParam().size, true);
    StartInStage(1);
    GameManager* gm = GameManager::Instance.get();
    // Set only after stage 1 has loaded, so that the manager is up and the retry alone meets the
    // bad index.
    GameStageContext::selectedStageIndex = 99;  // no such document
    gm->RetryStage();
    // Waits for the load to end, whether or not it succeeded; the log line then tells that it
    // failed.
    ASSERT_TRUE(RunUntil([gm] { return !gm->isLoadingStage(); }, 30));
    ASSERT_TRUE(engine::Debug::Contains("Stage load failed: 99", engine::LogLevel::Error));
    ASSERT_TRUE(gm->canvasBlack->activeSelf());

    PressBack();
    ASSERT_TRUE(gm->isMenuOpen());
    Click("ButtonTITLE", "Canvas Menu");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "TitleScene"; }, 10));
    Frames(2);
    EXPECT_NE(engine::FindObjectOfType<TitleManager>(), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Go Title", engine::LogLevel::Info));
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchPlayTest,
                         ::testing::Values(ScreenShape{"Sideways", {2400, 1080}}, ScreenShape{"Upright", {1080, 2400}}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a computer with a touch screen: the controls and the loading tip
// follow the device used last.
TEST_F(GameOnScreenTest, OnAComputerTheTouchControlsSwitchWithTheLastInputDevice) {
    Start({1920, 1080}, false);
    StartInStage(1);
    auto* controls = engine::FindObjectOfType<engine::TouchOnlyGroup>();
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->shown()) << "nothing touched yet";
    GameManager* gm = GameManager::Instance.get();
    // The centre is taken while the controls are hidden and serves for every tap below, shown or
    // not.
    const glm::vec2 menuButton = CentreOf(MobileControls::kMenuButton);
    Tap(menuButton);
    EXPECT_TRUE(controls->shown());
    EXPECT_FALSE(gm->isMenuOpen()) << "the first touch only brings the hidden controls up";

    // W stays down until the release below, across both taps, so the touch has to win over a key
    // that is still held.
    engine::InputSystem::SimulateKey(engine::KeyCode::W, true);
    Frames(1);
    EXPECT_FALSE(controls->shown());
    Tap(menuButton);
    EXPECT_FALSE(gm->isMenuOpen());
    Tap(menuButton);
    EXPECT_TRUE(gm->isMenuOpen()) << "shown, the button works";
    engine::InputSystem::SimulateKey(engine::KeyCode::W, false);
    engine::InputSystem::SimulateMouseMove({5.0f, 5.0f});
    Frames(1);
    EXPECT_FALSE(controls->shown());
}

TEST_F(GameOnScreenTest, TheLoadingTipNamesTheControlsInUse) {
    Start({1920, 1080}, false);
    SceneRegistry::StartIn(SceneNames::kTitleScene);
    Frames(2);
    auto* title = engine::FindObjectOfType<TitleManager>();
    ASSERT_NE(title, nullptr);
    title->ButtonStart();
    title->OnClickStage(1);
    Frames(1);
    engine::GameObject* tip = Named("Hint", "Canvas");
    ASSERT_NE(tip, nullptr);
    // Read afresh on each call, so the same tip object can be checked before and after the touch.
    const auto text = [tip] { return tip->GetComponent<engine::Text>()->text(); };
    EXPECT_NE(text().find("Shift"), std::string::npos) << text();
    engine::InputSystem::SimulateTouch(0, engine::TouchPhase::Began, {10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(text().find("Shift"), std::string::npos) << text();
    EXPECT_NE(text().find("RUN"), std::string::npos) << text();
}

}  // namespace
