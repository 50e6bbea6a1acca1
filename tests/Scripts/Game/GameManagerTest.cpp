/*
 * Checks the game manager's whole cycle: choosing a stage, loading it over several frames, opening
 * the menu, reaching the goal, and moving on to another stage. Tests set the static stage index or
 * press a button, run frames until isLoadingStage() turns false, and then look at the panels, the
 * player's components, the built objects and the log. Loads that fail are covered as well; they
 * have to end with the black panel up and the player frozen, yet leave the menu and the buttons
 * usable.
 */
#include <fstream>
#include <new>
#include <regex>

#include "GameManagerFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileSystem.h"

namespace {

using engine::LogLevel;

TEST_F(GameManagerTest, TheSelectedIndexIsClampedToTheShippedStages) {
    struct Case {
        int selected;
        int loaded;
    };
    // With five documents the valid range is 1 to 5: 0 and -4 rise to 1, 9 falls to 5, and 3
    // stays.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{9, 5}, Case{3, 3}}) {
        GameStageContext::selectedStageIndex = c.selected;
        engine::Debug::Clear();
        // A fresh manager each time: the start sequence runs on its first frame.
        engine::DestroyImmediate(gm->gameObject());
        // The index is static and keeps its value when the manager is replaced, so the new manager
        // starts with the one set above.
        MakeManager();
        LoadToEnd();
        EXPECT_EQ(GameStageContext::selectedStageIndex, c.loaded) << c.selected;
        EXPECT_TRUE(engine::Debug::Contains("Loaded Stage: " + std::to_string(c.loaded), LogLevel::Info)) << c.selected;
    }
}

TEST_F(GameManagerTest, TheLoadRunsItsStepsOnSuccessiveFrames) {
    GameStageContext::selectedStageIndex = 2;
    // Turned on beforehand, so that finding it off after the first frame shows that the load did
    // it.
    controller->SetEnabled(true);
    Frames(1);  // start: step 0 runs in this frame
    EXPECT_TRUE(gm->isLoadingStage());
    EXPECT_TRUE(gm->canvasBlack->activeSelf());
    EXPECT_FALSE(gm->canvasMenu->activeSelf());
    EXPECT_FALSE(gm->canvasGameClear->activeSelf());
    EXPECT_FALSE(gm->canvasUI_Mobile->activeSelf());
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(gm->thirdPersonController->enabled());
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(generator->stageNo, 2);
    EXPECT_EQ(Built(), 0) << "nothing is built on the first step";

    Frames(1);  // step 1: the stage is built in one go
    ASSERT_NE(generator->builder->mapData, nullptr);
    EXPECT_GT(Built(), 0);
    // The start position comes from the map, so it can be read only after the build step.
    const glm::vec3 start = generator->builder->GetStartWorldPosition();
    EXPECT_NEAR(player->transform()->position().y, start.y + 1.0f, 1e-4) << "the builder's own placement";
    EXPECT_TRUE(gm->isLoadingStage());

    Frames(1);  // step 2: waits for the next physics step, which comes early in the next frame
    EXPECT_TRUE(gm->isLoadingStage());
    EXPECT_FALSE(controller->enabled());
    Frames(1);  // step 3, after that physics step
    EXPECT_FALSE(gm->isLoadingStage());
    const glm::vec3 placed = player->transform()->position();
    EXPECT_NEAR(placed.x, start.x, 1e-4);
    // The last step places the player again, 1.5 above the start where the builder used 1.0, so
    // this height tells the two placements apart.
    EXPECT_NEAR(placed.y, start.y + 1.5f, 1e-4);
    EXPECT_NEAR(placed.z, start.z, 1e-4);
    EXPECT_TRUE(input->enabled());
    EXPECT_TRUE(gm->thirdPersonController->enabled());
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(gm->canvasBlack->activeSelf());
    EXPECT_TRUE(gm->canvasUI_Mobile->activeSelf());
    EXPECT_EQ(stageTitle->stageText->text(), "STAGE 2");
    // No music indexes are set in this test, so the stage falls back to clip 0.
    EXPECT_EQ(Music(), "bgm0");
    EXPECT_TRUE(sound->bgmSource->loop());
}

TEST_F(GameManagerTest, EachStagePlaysItsOwnMusicIndex) {
    // The list is read at stage - 1: stage 1 gives clip 3 and stage 2 gives clip 1. Stage 3 is
    // past the end and falls back to clip 0.
    gm->stageBgmIndexes = {3, 1};
    for (auto [stage, clip] : {std::pair{1, "bgm3"}, std::pair{2, "bgm1"}, std::pair{3, "bgm0"}}) {
        GameStageContext::selectedStageIndex = stage;
        // The first stage is loaded by the manager's own start; after that, a new index needs a
        // retry to take effect.
        if (stage == 1) {
            LoadToEnd();
        } else {
            gm->RetryStage();
            ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
        }
        EXPECT_EQ(Music(), clip) << stage;
    }
}

TEST_F(GameManagerTest, NextStageWrapsAfterTheLastAndRebuilds) {
    GameStageContext::selectedStageIndex = 2;
    LoadToEnd();
    gm->NextStage();
    EXPECT_EQ(GameStageContext::selectedStageIndex, 3);
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_EQ(generator->builder->mapData->stageNo, 3);
    // The expected count is worked out from the new map's width, so objects left from stage 2
    // would push it too high.
    EXPECT_EQ(Built(), generator->builder->mapData->width * 4 * 2 + 1) << "one stage's objects, no leftovers";

    GameStageContext::selectedStageIndex = 5;
    gm->NextStage();
    // The index changes inside the call, before any frame runs, so this load does not have to
    // finish.
    EXPECT_EQ(GameStageContext::selectedStageIndex, 1);
}

TEST_F(GameManagerTest, ButtonsBetweenStepsChangeTheIndexWithoutASecondLoad) {
    GameStageContext::selectedStageIndex = 1;
    Frames(1);
    // Step 0 has already copied index 1. NextStage raises the index to 2 while that load goes on,
    // and neither button starts another coroutine.
    gm->NextStage();
    gm->RetryStage();
    EXPECT_EQ(GameStageContext::selectedStageIndex, 2);
    EXPECT_EQ(gm->RunningCoroutineCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_TRUE(engine::Debug::Contains("Loaded Stage: 1", LogLevel::Info)) << "the document read is the one copied at step 0";
    EXPECT_EQ(stageTitle->stageText->text(), "STAGE 2") << "the title reads the index at the last step";
}

TEST_F(GameManagerTest, AMissingStageDocumentStopsTheLoadBehindTheBlackPanel) {
    GameStageContext::selectedStageIndex = 4;
    LoadToEnd();
    // A stage has to stand first; otherwise the later count of 0 would not show that the old one
    // was removed.
    ASSERT_GT(Built(), 0);
    std::filesystem::remove(engine::Resources::Root() + "/Stages/stage_04.json");
    std::ofstream(engine::Resources::Root() + "/Stages/stage_4b.json") << "{}";  // the count stays 5
    engine::Debug::Clear();
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));

    const std::vector<std::string> errors = {"Stage json not found: Resources/Stages/stage_04.json",
                                             "Stage load failed: 4"};
    std::vector<std::string> logged;
    for (const engine::LogEntry& e : engine::Debug::Entries())
        if (e.level == LogLevel::Error) logged.push_back(e.message);
    // Comparing the whole list also checks the order, the cause before the summary, and that
    // nothing else was logged as an error.
    EXPECT_EQ(logged, errors);
    EXPECT_TRUE(gm->canvasBlack->activeSelf());
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(Built(), 0) << "the previous stage is gone";

    PressEscape();
    EXPECT_TRUE(gm->isMenuOpen()) << "the menu still works after a failed load";
}

// What the builder may throw while a stage is built.
class ThrowsWhenPlaced : public engine::Behaviour<ThrowsWhenPlaced> {
public:
    // Runs when the builder makes a copy. Adding the component to a template must not call it, or
    // the test would throw while it is still being set up.
    void Awake() override { throw std::bad_alloc(); }
};

TEST_F(GameManagerTest, ALoadStoppedByAnErrorEndsAndTheButtonsLoadAgain) {
    GameStageContext::selectedStageIndex = 3;
    LoadToEnd();
    // Kept so that the working tile can be put back for the second half of the test.
    const engine::Ref<engine::GameObject> floor = generator->builder->floorPrefab;
    engine::GameObject* throwing = engine::GameObject::CreateTemplate("BadFloor");
    throwing->AddComponent<ThrowsWhenPlaced>();
    generator->builder->floorPrefab = throwing;
    engine::Debug::Clear();
    gm->RetryStage();
    // The exception has to be caught within the load: the loading flag must fall even though the
    // remaining steps never run.
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20)) << "the load must end";

    std::vector<std::string> logged;
    for (const engine::LogEntry& e : engine::Debug::Entries())
        if (e.level == LogLevel::Error) logged.push_back(e.message);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Stage 3 (Resources/Stages/stage_03.json) stopped loading: std::bad_alloc",
                          "Stage load failed: 3"}));
    EXPECT_TRUE(gm->canvasBlack->activeSelf());
    EXPECT_FALSE(input->enabled());

    generator->builder->floorPrefab = floor;
    engine::Debug::Clear();
    // The failed load left the index at 3, so this goes to stage 4. The cleared log makes sure
    // that the success line is a new one.
    gm->NextStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_TRUE(engine::Debug::Contains("Loaded Stage: 4", LogLevel::Info)) << "NEXT works after the failure";
    EXPECT_FALSE(gm->canvasBlack->activeSelf());
    EXPECT_TRUE(input->enabled());
}

TEST_F(GameManagerTest, ADamagedStageDocumentIsNamedAndEndsTheLoad) {
    GameStageContext::selectedStageIndex = 3;
    LoadToEnd();
    const std::string path = engine::Resources::Root() + "/Stages/stage_03.json";
    const std::string good = engine::FileSystem::ReadAllText(path).value_or("");
    // Only the number is swapped, so the text stays valid JSON. A float ends near 3.4e38, so 3e400
    // has to be refused by the range check and not by the parser.
    std::ofstream(path) << std::regex_replace(good, std::regex("\"cellSize\": [0-9]+"), "\"cellSize\": 3e400");
    engine::Debug::Clear();
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));

    std::vector<std::string> logged;
    for (const engine::LogEntry& e : engine::Debug::Entries())
        if (e.level == LogLevel::Error) logged.push_back(e.message);
    // The first line names the document, the key and the value as written, which is what someone
    // needs to find the damage.
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Bad map document \"Stages/stage_03\": cellSize is 3e400, outside the float range",
                          "Stage load failed: 3"}));
    PressEscape();
    EXPECT_TRUE(gm->isMenuOpen());
}

TEST_F(GameManagerTest, RetriesBuildTheStageAsItsDocumentNowReads) {
    GameStageContext::selectedStageIndex = 2;
    LoadToEnd();
    const int first = Built();
    // Zeroes the tiles of the map that the builder holds. If a retry reused that map instead of
    // reading the document, the object count would change.
    auto changeBuiltMap = [&] { generator->builder->mapData->tileMap.assign(generator->builder->mapData->tileMap.size(), 0); };
    changeBuiltMap();  // what the builder keeps is its own
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_EQ(Built(), first) << "the same document builds the same stage";

    auto wider = FloorMap(12, 4, {1, 1}, {0, 0});
    // Replaces the document while the scene is running; the new width of 12 shows that the retry
    // went back to the disk.
    resources.Write("Stages/stage_02", *wider);
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_EQ(generator->builder->mapData->width, 12) << "a changed document is read again";

    std::ofstream(engine::Resources::Root() + "/Stages/stage_02.json") << "{ broken";
    engine::Debug::Clear();
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_TRUE(engine::Debug::Contains("Stage load failed: 2", LogLevel::Error));
    // The old stage is cleared even when the new document cannot be parsed, so a failed retry does
    // not leave the player in the previous one.
    EXPECT_EQ(Built(), 0);
}

TEST_F(GameManagerTest, StageDocumentPathsUseTwoDigitsAtLeast) {
    // One, two and three digits give stage_07, stage_12 and stage_100: the number is padded to two
    // digits but never cut.
    for (int stage : {7, 12, 100}) {
        GameStageContext::selectedStageIndex = stage;
        engine::Debug::Clear();
        generator->stageNo = 0;
        gm->RetryStage();  // the count is 5, but a running scene loads what is selected
        ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
        // The longest text, for stage 100, has 53 characters and fits with its terminator.
        char expected[64];
        std::snprintf(expected, sizeof expected, "Stage json not found: Resources/Stages/stage_%02d.json", stage);
        EXPECT_TRUE(engine::Debug::Contains(expected, LogLevel::Error)) << stage;
    }
}

TEST_F(GameManagerTest, EscapeOpensAndClosesTheMenuButNotAfterTheGoal) {
    LoadToEnd();
    // A value that is neither 0 nor 1 shows both rules: opening must not touch it, and closing
    // must set it to 1.
    engine::Time::SetTimeScale(0.5f);
    PressEscape();
    EXPECT_TRUE(gm->isMenuOpen());
    EXPECT_TRUE(gm->canvasMenu->activeSelf());
    EXPECT_FALSE(input->enabled());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "opening the menu leaves the time scale";
    PressEscape();
    EXPECT_FALSE(gm->isMenuOpen());
    EXPECT_TRUE(input->enabled());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(engine::Debug::Contains("Push BackGame", LogLevel::Info));

    // Called directly in place of walking into the goal. The cleared state it sets blocks the menu
    // until a new load resets it.
    gm->OnGoalReached();
    EXPECT_TRUE(gm->canvasGameClear->activeSelf());
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(gm->thirdPersonController->enabled());
    EXPECT_TRUE(engine::Cursor::visible());
    PressEscape();
    EXPECT_FALSE(gm->isMenuOpen()) << "cleared: Escape does nothing";

    // The retry resets the cleared state, which the Escape press at the end proves by opening the
    // menu again.
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_FALSE(gm->canvasGameClear->activeSelf());
    PressEscape();
    EXPECT_TRUE(gm->isMenuOpen());
}

TEST_F(GameManagerTest, NoStagesMeansNoLoad) {
    // Has to happen before the first frame, because the start counts the documents.
    std::filesystem::remove_all(engine::Resources::Root() + "/Stages");
    GameStageContext::selectedStageIndex = 3;
    Frames(3);
    EXPECT_TRUE(engine::Debug::Contains("No stage json files found.", LogLevel::Error));
    EXPECT_EQ(GameStageContext::selectedStageIndex, 0);
    EXPECT_FALSE(gm->isLoadingStage());
    // With a count of zero there is no stage to wrap to, so the button only warns: the index stays
    // out of use and no coroutine starts.
    gm->NextStage();
    EXPECT_TRUE(engine::Debug::Contains("No stages found.", LogLevel::Warning));
    EXPECT_EQ(gm->RunningCoroutineCount(), 0);
}

TEST_F(GameManagerTest, WithoutAGeneratorTheLoadFreezesAndEnds) {
    // Taken away before the first frame, so the start itself meets the gap. The load still has to
    // finish, or the wait would fail.
    gm->generator = nullptr;
    LoadToEnd();
    EXPECT_TRUE(engine::Debug::Contains("Generator is not assigned.", LogLevel::Error));
    EXPECT_TRUE(gm->canvasBlack->activeSelf());
    EXPECT_FALSE(input->enabled());
}

TEST_F(GameManagerTest, WithoutASoundManagerTheMusicIsReportedMissing) {
    // The sound pointer is dead from here on, so this test must not call Music().
    engine::DestroyImmediate(sound->gameObject());
    LoadToEnd();
    EXPECT_TRUE(engine::Debug::Contains("SoundManager.Instance is null.", LogLevel::Warning));
    // Taken after the load has given its one warning, so any further warning from GoTitle would
    // show as a difference.
    const int warnings = engine::Debug::Count(LogLevel::Warning);
    gm->GoTitle();  // stopping the music is skipped silently
    EXPECT_EQ(engine::Debug::Count(LogLevel::Warning), warnings);
    EXPECT_EQ(LogCount("SoundManager.Instance is null."), 1);
}

TEST_F(GameManagerTest, TheBannerIsAskedForAfterEveryLoad) {
    AdController* ads = engine::GameObject::Create("Ads")->AddComponent<AdController>();
    // The first request is remembered until the SDK is ready and then gives one show; the retry
    // adds the second, using the banner already made.
    LoadToEnd();
    EXPECT_TRUE(ads->requestShowBanner());
    ASSERT_TRUE(RunUntil([] { return engine::AdSdk::IsInitialized(); }));
    gm->RetryStage();
    ASSERT_TRUE(RunUntil([&] { return !gm->isLoadingStage(); }, 20));
    EXPECT_EQ(LogCount("Ads: CreateBanner (top centre)"), 1);
    EXPECT_EQ(LogCount("Ads: ShowBanner"), 2);
}

TEST_F(GameManagerTest, AClickLogsTheInterfaceUnderThePointer) {
    LoadToEnd();
    engine::InputSystem::SimulateMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(engine::Debug::Contains("UI Raycast count: 0", LogLevel::Info));
    // With a count of 0 there is nothing to list, so no line about a hit may follow.
    EXPECT_TRUE(LogLines("Hit UI: ").empty());
}

TEST_F(GameManagerTest, GoalReportsOnlyThePlayer) {
    LoadToEnd();
    // The goal is made by the stage build, so it can be found only after the load.
    auto* goal = engine::FindObjectOfType<Goal>();
    ASSERT_NE(goal, nullptr);
    engine::GameObject* ring = engine::GameObject::Create("FloatRing");
    // The same collider type as the player's, so the goal cannot tell them apart by type alone.
    auto* ringCollider = ring->AddComponent<engine::CharacterController>();
    goal->OnTriggerEnter(ringCollider);
    EXPECT_FALSE(gm->isCleared());
    goal->OnTriggerEnter(controller);
    EXPECT_TRUE(gm->isCleared());
    goal->OnTriggerEnter(controller);  // every entry reports again
    EXPECT_EQ(LogCount("Game Clear!"), 2);

    engine::DestroyImmediate(gm->gameObject());
    // The goal outlives the manager here and has to cope with having nobody to report to; the
    // count stays at the two entries from before.
    goal->OnTriggerEnter(controller);  // no manager: nothing
    EXPECT_EQ(LogCount("Game Clear!"), 2);
}

}  // namespace
