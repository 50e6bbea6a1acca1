/*
 * Checks when animation events fire, what they carry and who receives them. Each test that plays a
 * clip hands it to Play, advances the animator by chosen time steps and then reads the EventLog on
 * the animated object, or the engine's log for warnings and errors. The last test lets the
 * engine's frame loop drive the animator, to fix its place between Update and LateUpdate.
 */
#include <cmath>

#include "Support/AnimationTestSupport.h"

using namespace engine;

namespace {

class ClipEventTest : public AnimationTest {
protected:
    // Wraps the clip in a new controller with a single state and no transitions. Setting that
    // controller starts playback from the beginning, so a test may call this again for another
    // clip.
    void Play(std::shared_ptr<AnimationClip> clip) {
        auto controller = AnimatorController::Create("Single");
        controller->AddState("Only", std::move(clip));
        animator->SetController(controller);
    }
};

// One pattern of time steps; the test cycles through deltas until the elapsed time reaches total.
struct DeltaCase {
    const char* name;
    std::vector<float> deltas;  // repeated until the total is reached
    float total;
};

// A 1 s looping clip with an event at 0.25 s: the event fires exactly once
// for every k + 0.25 <= elapsed, whatever the step sizes.
TEST_F(ClipEventTest, LoopingEventFiresOncePerCycleForAnyStepSize) {
    // The steps are whole multiples of 1/64 s, which floats hold exactly, so the elapsed time has
    // no rounding error and landing exactly on the event is really tested. The zero step in the
    // mixed case must not fire anything again.
    const DeltaCase cases[] = {
        {"small steps", {1.0f / 64.0f}, 4.0f},
        {"steps landing on the event", {0.25f}, 4.0f},
        {"one cycle a step", {1.0f}, 5.0f},
        {"several cycles a step", {2.75f}, 5.5f},
        {"mixed", {0.125f, 3.5f, 0.0f, 0.375f}, 8.0f},
    };
    for (const auto& c : cases) {
        Play(Clip("Loop", 1.0f, true, 0.0f, {0.25f}));
        // The log outlives the controller, so ticks of the previous case would be counted in this
        // one.
        log->events.clear();
        float elapsed = 0.0f;
        for (size_t i = 0; elapsed < c.total; ++i) {
            const float dt = c.deltas[i % c.deltas.size()];
            animator->Evaluate(dt);
            elapsed += dt;
            // The first event comes at 0.25 s and one more follows each second: after 2.75 s the
            // count is floor(2.5) + 1 = 3, and after 5.5 s it is floor(5.25) + 1 = 6.
            const int expected = elapsed >= 0.25f ? static_cast<int>(std::floor(elapsed - 0.25f)) + 1 : 0;
            ASSERT_EQ(log->Count("Tick"), expected) << c.name << " after " << elapsed << " s";
        }
    }
}

// The end of one cycle and the start of the next are the same moment, so a wrap must give one
// event, not two. The clock goes 0.1, 0.5, 0.6, 1.6 s; the last step passes the wraps at 1.0 and
// 1.5.
TEST_F(ClipEventTest, EventAtTheStartFiresOnEntryAndAtEveryWrap) {
    Play(Clip("Loop", 0.5f, true, 0.0f, {0.0f}));
    animator->Evaluate(0.1f);
    EXPECT_EQ(log->Count("Tick"), 1);
    animator->Evaluate(0.4f);  // lands exactly on the wrap
    EXPECT_EQ(log->Count("Tick"), 2);
    animator->Evaluate(0.1f);
    EXPECT_EQ(log->Count("Tick"), 2);
    animator->Evaluate(1.0f);  // passes two wraps
    EXPECT_EQ(log->Count("Tick"), 4);
}

// The clip does not loop. Its event sits exactly at the end, the last time that is still allowed,
// and the 3 s played run well past it.
TEST_F(ClipEventTest, OneShotClipFiresEachEventOnceAndHoldsItsEnd) {
    auto clip = AnimationClip::Create("Once");
    clip->SetCurve("Arm", AnimatedProperty::PositionX, AnimationCurve({{0.0f, 0.0f}, {1.0f, 2.0f}}));
    AnimationEvent end;
    end.time = 1.0f;
    end.functionName = "End";
    clip->AddEvent(end);
    Play(clip);
    for (int i = 0; i < 10; ++i) animator->Evaluate(0.3f);
    EXPECT_EQ(log->Count("End"), 1);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 2.0f);
}

TEST_F(ClipEventTest, EventCarriesItsParametersAndClip) {
    auto clip = Clip("Loop", 1.0f, true);
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "OnFootstep";
    e.floatParameter = 0.25f;
    e.intParameter = 7;
    e.stringParameter = "left";
    clip->AddEvent(e);
    Play(clip);
    animator->Evaluate(0.6f);
    // The clip itself was made without events, so the one added here must be the only one logged.
    ASSERT_EQ(log->events.size(), 1u);
    const AnimationEvent& got = log->events[0];
    EXPECT_EQ(got.functionName, "OnFootstep");
    EXPECT_FLOAT_EQ(got.floatParameter, 0.25f);
    EXPECT_EQ(got.intParameter, 7);
    EXPECT_EQ(got.stringParameter, "left");
    EXPECT_EQ(got.animatorClipInfo.clip, clip.get());
    // A clip playing alone, with no blend, has the full weight of 1.
    EXPECT_FLOAT_EQ(got.animatorClipInfo.weight, 1.0f);
}

// The animator sits on rig, so both logs there are called, while the one on arm, a separate
// object, hears nothing.
TEST_F(ClipEventTest, EveryReceiverOnTheObjectGetsTheEventAndChildrenDoNot) {
    auto* second = rig->AddComponent<EventLog>();
    auto* onChild = arm->AddComponent<EventLog>();
    Play(Clip("Loop", 1.0f, true, 0.0f, {0.5f}));
    animator->Evaluate(0.6f);
    EXPECT_EQ(log->Count("Tick"), 1);
    EXPECT_EQ(second->Count("Tick"), 1);
    EXPECT_EQ(onChild->Count("Tick"), 0);
}

TEST_F(ClipEventTest, EventWithoutReceiverWarnsOnce) {
    // From here on log points to a destroyed component, so this test looks only at the engine's
    // log.
    DestroyImmediate(log);
    Play(Clip("Loop", 0.2f, true, 0.0f, {0.1f}));
    // One second of a 0.2 s clip passes the event several times, yet a single warning is expected.
    for (int i = 0; i < 10; ++i) animator->Evaluate(0.1f);
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Debug::Contains("event 'Tick' has no receiver", LogLevel::Warning));
}

// The event at 1.5 s lies beyond the 1 s clip, so AddEvent logs an error and leaves the clip's
// event list empty.
TEST_F(ClipEventTest, EventOutsideTheClipIsRefused) {
    auto clip = Clip("Short", 1.0f, true);
    AnimationEvent late;
    late.time = 1.5f;
    late.functionName = "Late";
    clip->AddEvent(late);
    EXPECT_TRUE(clip->events().empty());
    EXPECT_TRUE(Debug::Contains("lies outside the clip", LogLevel::Error));
}

TEST_F(ClipEventTest, EvaluatedByTheFrameLoopAfterUpdateAndBeforeLateUpdate) {
    // Records the arm's position in both callbacks of the same frame; the -1 start values would
    // show that a callback never ran.
    struct Probe : Behaviour<Probe> {
        Transform* watched = nullptr;
        float seenInUpdate = -1.0f, seenInLateUpdate = -1.0f;
        void Update() override { seenInUpdate = watched->localPosition().x; }
        void LateUpdate() override { seenInLateUpdate = watched->localPosition().x; }
    };
    auto* probe = rig->AddComponent<Probe>();
    probe->watched = arm->transform();
    Play(Clip("Pose", 1.0f, true, 3.0f, {0.0f}));
    eng.Step(1.0f / 60.0f);
    // Update still sees the arm at rest, and LateUpdate already sees the clip's pose of 3.
    EXPECT_FLOAT_EQ(probe->seenInUpdate, 0.0f);
    EXPECT_FLOAT_EQ(probe->seenInLateUpdate, 3.0f);
    EXPECT_EQ(log->Count("Tick"), 1);

    animator->SetEnabled(false);
    // The arm is moved by hand after the animator is switched off; if the animator still ran, the
    // next frames would put it back to 3.
    arm->transform()->SetLocalPosition(glm::vec3(0.0f));
    eng.RunFrames(3);
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 0.0f);
}

}  // namespace
