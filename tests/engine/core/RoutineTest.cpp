/*
 * Drives coroutines of one component through hand-stepped engine frames and checks when each
 * resumes and what ends it. The routines append a word to a shared vector at each stage, so a test
 * reads progress from that vector instead of looking inside the scheduler. StartCoroutine runs a
 * routine up to its first wait; after that, progress comes from eng.Step or RunFrames, whose frame
 * length decides how much physics and scaled time passes.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Runner : public Behaviour<Runner> {
public:
    std::vector<std::string> steps;
    // Fixed() writes this count into its step, so "fixed@1" proves that FixedUpdate had already
    // run when the routine resumed.
    int fixedSeen = 0;

    void FixedUpdate() override { ++fixedSeen; }

    Routine Frames() {
        steps.push_back("begin");
        co_await NextFrame();
        steps.push_back("frame1");
        co_await NextFrame();
        steps.push_back("frame2");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        steps.push_back("fixed@" + std::to_string(fixedSeen));
    }
    Routine Seconds(double s) {
        co_await WaitForSeconds(s);
        steps.push_back("seconds");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame();
        steps.push_back("child-end");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent-end");
    }
    Routine Forever() {
        // Never returns by itself, so it ends when its component stops it, is deactivated or is
        // destroyed.
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }
};

class RoutineTest : public CoreTest {
protected:
    // Initialised while the fixture is constructed, after the CoreTest base and before any SetUp.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOneStepPerFrame) {
    runner->StartCoroutine(runner->Frames());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
    eng.Step(0.01f);
    EXPECT_EQ(runner->steps.back(), "frame1");
    eng.Step(0.01f);
    EXPECT_EQ(runner->steps.back(), "frame2");
    EXPECT_EQ(runner->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextPhysicsStep) {
    eng.Step(0.01f);  // Start
    runner->StartCoroutine(runner->Fixed());
    eng.Step(0.01f);  // 0.02 owed: one step
    ASSERT_EQ(runner->steps.size(), 1u);
    EXPECT_EQ(runner->steps[0], "fixed@1");
}

TEST_F(RoutineTest, WaitForFixedUpdateNeverResumesWhileTimeStands) {
    Time::SetTimeScale(0.0f);
    runner->StartCoroutine(runner->Fixed());
    // At time scale 1 these frames would bring several physics steps; at 0 none falls due.
    eng.RunFrames(10, 0.02f);
    EXPECT_TRUE(runner->steps.empty());
}

struct SecondsCase {
    float timeScale;
    double seconds;
    int framesOfTenthSecond;  // frames of 0.1 s needed, -1 for never
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SecondsCase.
void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.seconds << " s at time scale " << c.timeScale; }

class WaitSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTest, WaitsScaledSeconds) {
    const SecondsCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    runner->StartCoroutine(runner->Seconds(c.seconds));
    int frames = 0;
    // The limit of 50 frames ends the loop in the case that never resumes, which is then reported
    // as -1.
    while (runner->steps.empty() && frames < 50) {
        eng.Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(runner->steps.empty() ? -1 : frames, c.framesOfTenthSecond);
}

// At scale 0.5 a frame of 0.1 s adds 0.05 s, so 0.3 s takes 6 frames. A wait of 0 s still costs
// one frame.
INSTANTIATE_TEST_SUITE_P(TimeScales, WaitSecondsTest,
                         ::testing::Values(SecondsCase{1.0f, 0.3, 3}, SecondsCase{0.5f, 0.3, 6},
                                           SecondsCase{0.0f, 0.3, -1}, SecondsCase{1.0f, 0.0, 1}));

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child"}));
    eng.Step(0.01f);
    // The parent goes on in the same frame in which its child ends; awaiting a routine adds no
    // frame of its own.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
    runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->Parent());
    eng.Step(0.01f);
    runner->StopAllCoroutines();
    // Five by now: "tick" and "child" at the start, then "tick", "child-end" and "parent-end" from
    // the step.
    const size_t before = runner->steps.size();
    eng.RunFrames(3, 0.01f);
    EXPECT_EQ(runner->steps.size(), before);
    EXPECT_EQ(runner->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    // The raw pointer dangles once the object is destroyed; the Ref turns false instead, so it is
    // what the test asks afterwards.
    Ref<Runner> ref(runner);
    runner->StartCoroutine(runner->Forever());
    eng.Step(0.01f);
    Destroy(runner->gameObject());
    eng.RunFrames(3, 0.01f);  // must not resume into a freed component
    EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    runner->StartCoroutine(runner->Forever());
    runner->gameObject()->SetActive(false);
    // Taken after the deactivation, so it holds the one "tick" written by StartCoroutine.
    const size_t before = runner->steps.size();
    eng.RunFrames(2, 0.01f);
    EXPECT_EQ(runner->steps.size(), before);
}
