/*
 * Runs a three-state machine step by step and checks when it changes state, how a cross-fade
 * weighs the two clips, and which transition definitions are refused. Each test adds its
 * transitions to the shared controller, and those that run the machine then call Use and alternate
 * parameter changes with Evaluate. Conditions are judged during Evaluate, so setting a parameter
 * changes nothing until the next step. The refusal test stays with the controller and the log and
 * never runs the animator.
 */
#include "Support/AnimationTestSupport.h"

using namespace engine;

namespace {

using M = AnimatorConditionMode;

// The threshold matters to Greater and Less; the If conditions in these tests leave it at 0.
AnimatorCondition When(M mode, const char* parameter, float threshold = 0.0f) {
    return AnimatorCondition{mode, parameter, threshold, -1};
}

// Each clip holds the arm at its own x: 0 in A, 1 in B and 10 in C. During a fade from A to B the
// arm's x is therefore equal to B's weight.
class TransitionTest : public AnimationTest {
protected:
    void SetUp() override {
        controller = AnimatorController::Create("Machine");
        controller->AddParameter("Go", AnimatorControllerParameterType::Bool);
        controller->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
        a = Clip("A", 1.0f, true, 0.0f);
        // B also carries an event at time 0, so the log shows when B first advances and at what
        // weight.
        b = Clip("B", 1.0f, true, 1.0f, {0.0f}, "EnterB");
        c = Clip("C", 1.0f, true, 10.0f);
        // A is added first and is the state the machine starts in, which the tests rely on. The
        // returned indices serve as the sources and destinations of transitions.
        stateA = controller->AddState("A", a);
        stateB = controller->AddState("B", b);
        stateC = controller->AddState("C", c);
    }
    // Called once a test has added its transitions, so the animator gets the finished controller.
    void Use() { animator->SetController(controller); }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo().IsName(state); }

    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<AnimationClip> a, b, c;
    int stateA = -1, stateB = -1, stateC = -1;
};

TEST_F(TransitionTest, BoolTransitionCrossFadesOverItsDuration) {
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::If, "Go")}, .duration = 0.5f});
    Use();
    animator->Evaluate(0.1f);
    EXPECT_TRUE(In("A"));
    EXPECT_FALSE(animator->IsInTransition());

    animator->SetBool(Hash("Go"), true);
    animator->Evaluate(0.1f);  // the transition starts at the end of this step
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("B"));
    // Four steps of 0.125 fill the fade of 0.5, so B's weight grows by 0.25 a step. On the fourth
    // it reaches 1 and the transition is over, which is why the weights are read only on the first
    // three.
    for (int step = 1; step <= 4; ++step) {
        animator->Evaluate(0.125f);
        const float expected = step * 0.25f;
        EXPECT_NEAR(arm->transform()->localPosition().x, expected, 1e-4f) << "step " << step;
        if (step < 4) {
            EXPECT_TRUE(animator->IsInTransition());
            EXPECT_NEAR(WeightOf(animator->GetNextAnimatorClipInfo(), b.get()), expected, 1e-4f);
            EXPECT_NEAR(WeightOf(animator->GetCurrentAnimatorClipInfo(), a.get()), 1.0f - expected, 1e-4f);
        }
    }
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(In("B"));
    // B's start event fired once, on its first step, at the fade weight of that step.
    ASSERT_EQ(log->Count("EnterB"), 1);
    // The weight is taken after the step has moved the fade on: 0.125 / 0.5 = 0.25, not 0.
    EXPECT_NEAR(log->events[0].animatorClipInfo.weight, 0.25f, 1e-4f);
}

TEST_F(TransitionTest, TriggerIsConsumedByTheTransitionThatFiresOnIt) {
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::If, "Fire")}, .duration = 0.0f});
    // Both transitions wait for the same trigger. If the first did not use it up, the machine
    // would run on from B to C without a second SetTrigger.
    controller->AddTransition(stateB, {.destination = stateC, .conditions = {When(M::If, "Fire")}, .duration = 0.0f});
    Use();
    animator->SetTrigger(Hash("Fire"));
    animator->Evaluate(0.1f);
    EXPECT_TRUE(In("B"));
    EXPECT_FALSE(animator->GetBool(Hash("Fire")));
    // Five further steps give a trigger that was left set ample chance to fire.
    for (int i = 0; i < 5; ++i) animator->Evaluate(0.1f);
    EXPECT_TRUE(In("B"));
    animator->SetTrigger(Hash("Fire"));
    animator->Evaluate(0.1f);
    EXPECT_TRUE(In("C"));
}

TEST_F(TransitionTest, FloatConditionsCompareStrictly) {
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::Greater, "Speed", 1.0f)},
                                       .duration = 0.0f});
    controller->AddTransition(stateB, {.destination = stateA, .conditions = {When(M::Less, "Speed", 0.5f)},
                                       .duration = 0.0f});
    Use();
    const struct {
        float speed;
        const char* state;
    } steps[] = {{1.0f, "A"}, {1.01f, "B"}, {0.5f, "B"}, {0.49f, "A"}};
    // Both limits are tried at exactly their threshold and just beyond it, and the state carries
    // over from one row to the next: 1.0 stays in A, 1.01 moves to B, 0.5 stays in B, 0.49 returns
    // to A.
    for (const auto& s : steps) {
        animator->SetFloat(Hash("Speed"), s.speed);
        animator->Evaluate(0.1f);
        EXPECT_TRUE(In(s.state)) << "speed " << s.speed;
    }
}

TEST_F(TransitionTest, ExitTimeBelowOneWaitsForThatPointOfACycle) {
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::If, "Go")}, .hasExitTime = true,
                                       .exitTime = 0.5f, .duration = 0.0f});
    Use();
    // The clip lasts one second, so seconds and cycles are the same number here. This step passes
    // 0.5 while Go is still false, and that chance is lost.
    animator->Evaluate(0.7f);
    animator->SetBool(Hash("Go"), true);  // after this cycle's exit point
    animator->Evaluate(0.7f);             // 1.4: not yet
    // A plain "time is at least 0.5" test would already have left A here. The exit point must be
    // crossed within the step, and 0.7 to 1.4 crosses neither 0.5 nor 1.5.
    EXPECT_TRUE(In("A"));
    animator->Evaluate(0.2f);  // 1.6: passes 1.5
    EXPECT_TRUE(In("B"));
}

TEST_F(TransitionTest, ExitTimeWithoutConditionsLeavesAfterTheClip) {
    // With no conditions, the exit time alone triggers the change. The two steps reach 0.6 and
    // then 1.2, and only the second passes 1.0.
    controller->AddTransition(stateA, {.destination = stateC, .hasExitTime = true, .exitTime = 1.0f, .duration = 0.0f});
    Use();
    animator->Evaluate(0.6f);
    EXPECT_TRUE(In("A"));
    animator->Evaluate(0.6f);
    EXPECT_TRUE(In("C"));
}

TEST_F(TransitionTest, AnyStateTransitionLeavesEveryStateButNotIntoItself) {
    controller->AddTransition(AnimatorController::kAnyState,
                              {.destination = stateC, .conditions = {When(M::If, "Go")}, .duration = 0.0f});
    Use();
    for (const char* start : {"A", "B"}) {
        // Go is still true from the previous round. Unless it is cleared first, the machine would
        // be pulled back to C before the start state could be checked.
        animator->SetBool(Hash("Go"), false);
        animator->Play(start);
        animator->Evaluate(0.1f);
        EXPECT_TRUE(In(start));
        animator->SetBool(Hash("Go"), true);
        animator->Evaluate(0.1f);
        EXPECT_TRUE(In("C")) << "from " << start;
    }
    // Go stays true while C plays. Five steps of 0.1 bring C to 0.5; a transition from C into
    // itself would keep setting its time back.
    for (int i = 0; i < 5; ++i) animator->Evaluate(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5, 1e-5);  // never restarted
}

TEST_F(TransitionTest, BadDefinitionsAreRefusedWithAnError) {
    controller->AddTransition(stateA, {.destination = stateB, .duration = 0.1f});
    // Only three states exist, so 9 is not a valid destination.
    controller->AddTransition(stateA, {.destination = 9, .conditions = {When(M::If, "Go")}});
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::If, "Missing")}});
    // Go is a Bool, and Greater needs a number to compare.
    controller->AddTransition(stateA, {.destination = stateB, .conditions = {When(M::Greater, "Go", 1.0f)}});
    // A refused transition leaves no trace in the state, and each of the four calls logs one error
    // of its own.
    EXPECT_TRUE(controller->states()[stateA].transitions.empty());
    EXPECT_EQ(Debug::Count(LogLevel::Error), 4);
    EXPECT_TRUE(Debug::Contains("needs a condition or an exit time", LogLevel::Error));
    EXPECT_TRUE(Debug::Contains("unknown parameter 'Missing'", LogLevel::Error));
}

}  // namespace
