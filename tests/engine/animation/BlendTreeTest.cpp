/*
 * Checks a one-dimensional blend tree, both directly through ComputeWeights and through an
 * Animator that plays it as its only state. The Speed parameter picks the weights of the idle,
 * walk and run clips, and those weights decide the pose, the length of the shared cycle and which
 * clips fire events. MotionSpeed scales how fast the state plays.
 */
#include "Support/AnimationTestSupport.h"

using namespace engine;

namespace {

class BlendTreeTest : public AnimationTest {
protected:
    // The arm's x position is 0 in idle, 2 in walk and 5 in run, so it reveals the blend. The Step
    // events of walk and run lie halfway through their clips, at 0.5 of 1 s and 0.25 of 0.5 s, so
    // clips playing in step reach them at the same moment.
    void SetUp() override {
        idle = Clip("Idle", 2.0f, true, 0.0f);
        walk = Clip("Walk", 1.0f, true, 2.0f, {0.5f}, "Step");
        run = Clip("Run", 0.5f, true, 5.0f, {0.25f}, "Step");
        tree = BlendTree::Create("Speed");
        // Added out of order on purpose: the tree keeps threshold order.
        tree->AddChild(run, 5.335f);
        tree->AddChild(idle, 0.0f);
        tree->AddChild(walk, 2.0f);
        auto controller = AnimatorController::Create("Locomotion");
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
        // The default of 1 leaves the playing speed unchanged in tests that do not set
        // MotionSpeed.
        controller->AddParameter("MotionSpeed", AnimatorControllerParameterType::Float, 1.0f);
        const int state = controller->AddState("Locomotion", tree);
        controller->SetStateSpeed(state, 1.0f, "MotionSpeed");
        animator->SetController(controller);
    }

    std::shared_ptr<AnimationClip> idle, walk, run;
    std::shared_ptr<BlendTree> tree;
};

TEST_F(BlendTreeTest, WeightsFollowTheSpeedBetweenNeighbouringThresholds) {
    struct Case {
        float speed, idle, walk, run;
    };
    // 3.335 is the distance between the walk and run thresholds, 5.335 - 2. Speed 3.6 therefore
    // gives run 1.6 / 3.335, about 0.48, and walk about 0.52.
    const float between = (3.6f - 2.0f) / 3.335f;
    // Speeds outside the thresholds, -1 and 8, take the nearest end clip at full weight.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f},  {1.0f, 0.5f, 0.5f, 0.0f},     {2.0f, 0.0f, 1.0f, 0.0f},
        {3.6f, 0.0f, 1.0f - between, between}, {5.335f, 0.0f, 0.0f, 1.0f}, {8.0f, 0.0f, 0.0f, 1.0f},
        {-1.0f, 1.0f, 0.0f, 0.0f},
    };
    std::vector<float> weights;
    for (const Case& c : cases) {
        tree->ComputeWeights(c.speed, weights);
        ASSERT_EQ(weights.size(), 3u);
        // Weights come in threshold order, idle, walk, run, although run was added first.
        EXPECT_NEAR(weights[0], c.idle, 1e-5f) << "speed " << c.speed;
        EXPECT_NEAR(weights[1], c.walk, 1e-5f) << "speed " << c.speed;
        EXPECT_NEAR(weights[2], c.run, 1e-5f) << "speed " << c.speed;

        animator->SetFloat(Hash("Speed"), c.speed);
        // A step of zero seconds applies the new speed without moving the clips on.
        animator->Evaluate(0.0f);
        const auto infos = animator->GetCurrentAnimatorClipInfo();
        EXPECT_NEAR(WeightOf(infos, idle.get()), c.idle, 1e-5f) << "speed " << c.speed;
        EXPECT_NEAR(WeightOf(infos, walk.get()), c.walk, 1e-5f) << "speed " << c.speed;
        EXPECT_NEAR(WeightOf(infos, run.get()), c.run, 1e-5f) << "speed " << c.speed;
        // The pose is the same blend of the clips' arm positions.
        EXPECT_NEAR(arm->transform()->localPosition().x, 2.0f * c.walk + 5.0f * c.run, 1e-4f) << "speed " << c.speed;
    }
}

TEST_F(BlendTreeTest, EventsCarryTheWeightOfTheirOwnClip) {
    const float speed = 2.0f + 0.6f * 3.335f;  // walk 0.4, run 0.6
    animator->SetFloat(Hash("Speed"), speed);
    animator->Evaluate(0.0f);
    const float cycle = 0.4f * 1.0f + 0.6f * 0.5f;  // the children's lengths, blended
    // The blended cycle is 0.4 + 0.3 = 0.7 s, so this step of 0.525 s ends at three quarters and
    // passes both halfway events once.
    animator->Evaluate(cycle * 0.75f);
    ASSERT_EQ(log->Count("Step"), 2);
    for (const auto& e : log->events) {
        if (e.animatorClipInfo.clip == walk.get())
            EXPECT_NEAR(e.animatorClipInfo.weight, 0.4f, 1e-4f);
        else
            EXPECT_NEAR(e.animatorClipInfo.weight, 0.6f, 1e-4f);
    }
    // Without this check, two events from the same clip would also pass the loop above.
    EXPECT_NE(log->events[0].animatorClipInfo.clip, log->events[1].animatorClipInfo.clip);
}

TEST_F(BlendTreeTest, ChildrenPlayInStepAtTheBlendedCycleLengthTimesTheMultiplier) {
    animator->SetFloat(Hash("Speed"), 3.6f);
    animator->SetFloat(Hash("MotionSpeed"), 0.5f);
    const float w = (3.6f - 2.0f) / 3.335f;
    const float cycle = (1.0f - w) * 1.0f + w * 0.5f;
    // At w of about 0.48 the cycle is about 0.76 s; 1.1 cycles of time at half speed is 0.55 of a
    // cycle.
    animator->Evaluate(cycle * 1.1f);  // just over half a cycle at half speed
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.55, 1e-5);
    // The reported length is the blended cycle itself, not stretched by the speed multiplier.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().length, cycle, 1e-5f);
    // Both children reached their halfway events together.
    EXPECT_EQ(log->Count("Step"), 2);
}

// The ten steps make 5 s, two and a half idle cycles, so the halfway point is passed more than
// once while walk and run have no weight.
TEST_F(BlendTreeTest, ZeroWeightChildrenFireNoEvents) {
    animator->SetFloat(Hash("Speed"), 0.0f);
    for (int i = 0; i < 10; ++i) animator->Evaluate(0.5f);
    EXPECT_EQ(log->Count("Step"), 0);
}

}  // namespace
