/*
 * Follows the title screen from its first frame to the loaded game scene: which panel shows, how
 * the loading bar moves and when the new scene is let in. Each test runs a frame before it picks a
 * stage, then advances frame by frame, since the load progresses with the frames. The chosen stage
 * is read back from GameStageContext, which is static and so outlives the title scene.
 */
#include "Support/GameTestSupport.h"
#include "Scripts/Game/AdController.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"

namespace {

// A title scene whose "GameScene" takes two background items to load, so
// that its progress reads 0, then 0.45, then 0.9.
class TitleManagerTest : public GameTest {
protected:
    TitleManagerTest() {
        engine::SceneManager::Register("GameScene", {[] { engine::GameObject::Create("GameSceneMarker"); },
                                                     {[] {}, [] {}}});
        engine::GameObject* go = engine::GameObject::Create("TitleManager");
        title = go->AddComponent<TitleManager>();
        title->canvasTitle = engine::GameObject::Create("Title");
        title->canvasStageSelect = engine::GameObject::Create("StageSelect");
        title->canvasNowLoading = engine::GameObject::Create("NowLoading");
        slider = title->canvasNowLoading->AddComponent<engine::Slider>();
        title->loadingSlider = slider;
    }

    static bool GameSceneActive() { return engine::SceneManager::GetActiveScene().name() == "GameScene"; }

    // Refs, not plain pointers, because the scene change destroys these objects while the test
    // still asks about them.
    engine::Ref<TitleManager> title;
    engine::Ref<engine::Slider> slider;
};

TEST_F(TitleManagerTest, StartShowsTheTitleAloneAndAsksForTheBanner) {
    AdController* ads = engine::GameObject::Create("Ads")->AddComponent<AdController>();
    // Starts from the wrong state on purpose, so that the first frame has to hide the panel and
    // reset the bar.
    title->canvasStageSelect->SetActive(true);
    slider->SetValue(0.7f);
    Frames(1);
    EXPECT_TRUE(title->canvasTitle->activeSelf());
    EXPECT_FALSE(title->canvasStageSelect->activeSelf());
    EXPECT_FALSE(title->canvasNowLoading->activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(ads->requestShowBanner());

    title->ButtonStart();
    EXPECT_FALSE(title->canvasTitle->activeSelf());
    EXPECT_TRUE(title->canvasStageSelect->activeSelf());
    title->ShowTitle();
    EXPECT_TRUE(title->canvasTitle->activeSelf());
    EXPECT_FALSE(title->canvasStageSelect->activeSelf());
}

TEST_F(TitleManagerTest, TheBarFollowsTheLoadAndTheSceneWaitsForTheFullBar) {
    Frames(1);
    title->ButtonStart();
    title->OnClickStage(3);
    EXPECT_EQ(GameStageContext::selectedStageIndex, 3);
    EXPECT_TRUE(title->canvasNowLoading->activeSelf());
    EXPECT_FALSE(title->canvasStageSelect->activeSelf());
    EXPECT_FALSE(title->canvasTitle->activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);

    // The bar shows progress divided by 0.9, the value at which loading waits for activation: 0.45
    // / 0.9 = 0.5.
    Frames(2);  // progress 0.45 is seen on the second frame
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Frames(1);  // 0.9: the loop is left and the bar is full
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_FALSE(GameSceneActive());

    // Held back for 0.3 s of full bar, then let in.
    Frames(17);
    // At 60 frames a second, 17 frames are about 0.283 s, just short of the 0.3 s hold; the next
    // few frames must let the scene in.
    EXPECT_FALSE(GameSceneActive()) << "activation is held while the full bar shows";
    ASSERT_TRUE(RunUntil(GameSceneActive, 5));
    EXPECT_FALSE(title) << "the title scene was replaced";
    EXPECT_NE(engine::GameObject::Find("GameSceneMarker"), nullptr);
}

TEST_F(TitleManagerTest, ASecondStageButtonDuringTheLoadChangesNothing) {
    Frames(1);
    title->StageSelect(2);
    Frames(1);
    // Both entry points are tried, and neither may replace the stored stage or start a second
    // coroutine.
    title->StageSelect(4);
    title->OnClickStage(5);
    EXPECT_EQ(GameStageContext::selectedStageIndex, 2);
    EXPECT_EQ(title->RunningCoroutineCount(), 1);
}

TEST_F(TitleManagerTest, AStageBeyondTheCountIsStoredUnchanged) {
    Frames(1);
    title->StageSelect(99);
    EXPECT_EQ(GameStageContext::selectedStageIndex, 99);
}

TEST_F(TitleManagerTest, WithoutPanelsOrBarTheSceneStillLoads) {
    // Done before the first frame, so startup too has to cope with the absent panel and bar. The
    // slider sits on this panel and goes with it.
    engine::DestroyImmediate(title->canvasNowLoading.get());
    title->loadingSlider = nullptr;
    title->canvasNowLoading = nullptr;
    Frames(1);
    title->StageSelect(1);
    EXPECT_TRUE(RunUntil(GameSceneActive, 60));
}

TEST_F(TitleManagerTest, ALoadAlreadyAtItsEndShowsAFullBarAtOnce) {
    // Registering the same name again replaces the fixture's scene and its two background items.
    engine::SceneManager::Register("GameScene", {[] {}, {}});  // nothing to preload
    Frames(1);
    title->StageSelect(1);
    EXPECT_EQ(slider->value(), 0.0f);
    Frames(1);  // 0.9 after the first frame's end
    Frames(1);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_FALSE(GameSceneActive());
}

}  // namespace
