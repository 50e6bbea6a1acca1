/*
 * Checks the parameters of an Animator: how names become hashes, how values start from the
 * controller's defaults, and how they are set, damped and refused. The controller holds the
 * definitions and defaults, while each Animator keeps its own current values, which is why an
 * instantiated copy starts afresh.
 */
#include <set>

#include "Support/AnimationTestSupport.h"

using namespace engine;

namespace {

// Names given as a C string and as a std::string must hash alike. Five entries in the set mean
// that no two of the character's parameters collide.
TEST(AnimatorHash, StableAndDistinctForTheCharacterParameters) {
    const char* names[] = {"Speed", "Grounded", "Jump", "FreeFall", "MotionSpeed"};
    std::set<int> seen;
    for (const char* name : names) {
        EXPECT_EQ(Animator::StringToHash(name), Animator::StringToHash(std::string(name))) << name;
        seen.insert(Animator::StringToHash(name));
    }
    EXPECT_EQ(seen.size(), 5u);
    // Pinned values: a hash saved with data or compared across builds must never change.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // The hash is a signed int, so this value, too large for one, is cast and becomes negative.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(Animator::StringToHash("speed"), Animator::StringToHash("Speed"));
}

class ParameterTest : public AnimationTest {
protected:
    // The third argument is the default of a float and the fourth that of a bool, so Grounded
    // passes 0.0f only to reach its true.
    void SetUp() override {
        auto controller = AnimatorController::Create("Params");
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float, 1.5f);
        controller->AddParameter("Grounded", AnimatorControllerParameterType::Bool, 0.0f, true);
        controller->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
        controller->AddState("Idle", Clip("Idle", 1.0f, true));
        animator->SetController(controller);
    }
};

TEST_F(ParameterTest, StartAtTheControllerDefaultsAndKeepWhatIsSet) {
    EXPECT_FLOAT_EQ(animator->GetFloat(Hash("Speed")), 1.5f);
    EXPECT_TRUE(animator->GetBool(Hash("Grounded")));
    animator->SetFloat(Hash("Speed"), 4.0f);
    animator->SetBool(Hash("Grounded"), false);
    // A trigger is read back through GetBool. It stays set here because no transition exists to
    // use it up, until ResetTrigger clears it.
    animator->SetTrigger(Hash("Fire"));
    EXPECT_FLOAT_EQ(animator->GetFloat(Hash("Speed")), 4.0f);
    EXPECT_FALSE(animator->GetBool(Hash("Grounded")));
    EXPECT_TRUE(animator->GetBool(Hash("Fire")));
    animator->ResetTrigger(Hash("Fire"));
    EXPECT_FALSE(animator->GetBool(Hash("Fire")));
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 0);
}

TEST_F(ParameterTest, DampedFloatEasesTowardTheTargetWithoutPassingIt) {
    // The call without damping sets the value at once, replacing the default of 1.5.
    animator->SetFloat(Hash("Speed"), 0.0f);
    float previous = 0.0f;
    // Thirty frames of 1/60 s are 0.5 s, five times the damping time of 0.1 s, which must bring
    // the value within 0.05 of the target.
    for (int frame = 0; frame < 30; ++frame) {
        animator->SetFloat(Hash("Speed"), 2.0f, 0.1f, 1.0f / 60.0f);
        const float now = animator->GetFloat(Hash("Speed"));
        // The strict comparison means the value must still be moving in every frame, so jumping
        // straight to the target would fail.
        EXPECT_GT(now, previous);
        EXPECT_LE(now, 2.0f);
        previous = now;
    }
    EXPECT_NEAR(previous, 2.0f, 0.05f);
}

// Six bad calls use two different ids, so two warnings are expected: one for the unknown Sped and
// one for writing a bool to the float Speed.
TEST_F(ParameterTest, UnknownOrMismatchedParametersWarnOncePerIdAndChangeNothing) {
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat(Hash("Sped"), 3.0f);
        animator->SetBool(Hash("Speed"), true);
    }
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Debug::Contains("no parameter has the hash", LogLevel::Warning));
    EXPECT_TRUE(Debug::Contains("'Speed' is a float, not a bool", LogLevel::Warning));
    EXPECT_FLOAT_EQ(animator->GetFloat(Hash("Speed")), 1.5f);
    // Reading an unknown parameter gives 0.
    EXPECT_EQ(animator->GetFloat(Hash("Sped")), 0.0f);
}

TEST_F(ParameterTest, InstantiatedCopySharesTheControllerButStartsFresh) {
    animator->SetFloat(Hash("Speed"), 9.0f);
    GameObject* copy = Instantiate(rig);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    // Compares pointers: the copy uses the same controller object, not a duplicate of it.
    EXPECT_EQ(copied->controller(), animator->controller());
    // The 9 set on the original is not carried over; the copy has the default of 1.5.
    EXPECT_FLOAT_EQ(copied->GetFloat(Hash("Speed")), 1.5f);
}

}  // namespace
