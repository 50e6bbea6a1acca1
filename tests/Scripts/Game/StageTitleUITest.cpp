#include "Support/GameTestSupport.h"
#include "Scripts/Game/StageTitleUI.h"

namespace {

class StageTitleUITest : public GameTest {
protected:
    StageTitleUITest() {
        engine::GameObject* banner = engine::GameObject::Create("StageTitle");
        group = banner->AddComponent<engine::CanvasGroup>();
        engine::GameObject* label = engine::GameObject::Create("StageText");
        label->transform()->SetParent(banner->transform());
        text = label->AddComponent<engine::Text>();
        label->SetActive(false);
        ui = banner->AddComponent<StageTitleUI>();
        ui->stageText = text;
        ui->canvasGroup = group;
        Frames(1);  // a frame has passed, so the frame delta is the steady one
    }

    // Seconds from now until the label is hidden again.
    double SecondsUntilHidden() {
        const double from = engine::Time::time();
        EXPECT_TRUE(RunUntil([&] { return !text->gameObject()->activeSelf(); }, 1000));
        return engine::Time::time() - from;
    }

    engine::CanvasGroup* group = nullptr;
    engine::Text* text = nullptr;
    StageTitleUI* ui = nullptr;
};

TEST_F(StageTitleUITest, ShowsTheStageNumberAndStartsInvisible) {
    ui->ShowStage(3);
    EXPECT_EQ(text->text(), "STAGE 3");
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_NEAR(group->alpha(), kFrame, 1e-5) << "the first step already adds the frame delta";
}

TEST_F(StageTitleUITest, FadesInHoldsAndFadesOutOverAboutFourSeconds) {
    ui->ShowStage(1);
    // Fade in: full after about one second, and full on the last fade-in frame.
    Frames(30);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.03f);
    ASSERT_TRUE(RunUntil([&] { return group->alpha() >= 1.0f; }, 70));
    EXPECT_NEAR(engine::Time::time(), 1.0 / 60.0 + 1.0, 0.05);
    // The hold keeps it opaque for two seconds.
    Frames(110);
    EXPECT_EQ(group->alpha(), 1.0f);
    SecondsUntilHidden();
    EXPECT_EQ(group->alpha(), 0.0f) << "the last fade-out frame shows the full value";
    EXPECT_NEAR(engine::Time::time(), 1.0 / 60.0 + 4.0, 0.08);
}

TEST_F(StageTitleUITest, ANewTitleDuringTheHoldStartsAgainFromTransparent) {
    ui->ShowStage(1);
    Frames(120);  // in the hold
    ASSERT_EQ(group->alpha(), 1.0f);
    ui->ShowStage(2);
    EXPECT_EQ(text->text(), "STAGE 2");
    EXPECT_LT(group->alpha(), 0.05f);
    EXPECT_EQ(ui->RunningCoroutineCount(), 1);
    EXPECT_NEAR(SecondsUntilHidden(), 4.0, 0.08) << "the earlier banner's schedule is gone";
}

}  // namespace
