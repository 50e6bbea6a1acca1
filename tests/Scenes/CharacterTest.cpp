#include <algorithm>

#include "Support/AnimationTestSupport.h"
#include "Scenes/Character/CharacterAnimations.h"
#include "Scenes/Character/CharacterFigure.h"
#include "Support/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        figureTemplate = CharacterFigure::CreateTemplate("Swimmer");
        character = Instantiate(figureTemplate, glm::vec3(3.0f, 0.0f, 1.0f), Quaternion::Identity());
        animator = character->GetComponent<Animator>();
        log = character->AddComponent<EventLog>();
    }

    void Set(const char* name, float value) { animator->SetFloat(Animator::StringToHash(name), value); }
    void Set(const char* name, bool value) { animator->SetBool(Animator::StringToHash(name), value); }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo().IsName(state); }
    Transform* Bone(const char* path) const {
        Transform* t = character->transform();
        std::string rest = path;
        while (t && !rest.empty()) {
            const size_t slash = rest.find('/');
            t = t->Find(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return t;
    }
    std::vector<AnimationEvent> Footsteps() const {
        std::vector<AnimationEvent> out;
        for (const auto& e : log->events)
            if (e.functionName == CharacterAnimations::kFootstepEvent) out.push_back(e);
        return out;
    }

    Engine eng;
    GameObject* figureTemplate = nullptr;
    GameObject* character = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
    LogCapture capturedLog;
};

TEST_F(CharacterTest, TemplateInstantiatesWithItsAnimatorAndEveryJoint) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller(), CharacterAnimations::Controller());
    EXPECT_NE(figureTemplate->GetComponent<Animator>(), nullptr);
    for (const char* path : {CharacterFigure::kHips, CharacterFigure::kSpine, CharacterFigure::kHead,
                             CharacterFigure::kUpperArmLeft, CharacterFigure::kLowerArmLeft,
                             CharacterFigure::kUpperArmRight, CharacterFigure::kLowerArmRight,
                             CharacterFigure::kUpperLegLeft, CharacterFigure::kLowerLegLeft,
                             CharacterFigure::kFootLeft, CharacterFigure::kUpperLegRight,
                             CharacterFigure::kLowerLegRight, CharacterFigure::kFootRight})
        EXPECT_NE(Bone(path), nullptr) << path;
    eng.RunFrames(5);
    EXPECT_EQ(Debug::Count(LogLevel::Warning) + Debug::Count(LogLevel::Error), 0);
    EXPECT_TRUE(In(CharacterAnimations::kLocomotion));
}

TEST_F(CharacterTest, FigureStandsAboutOnePointEightTallOnItsOrigin) {
    eng.RunFrames(1);
    glm::vec3 low(1e9f), high(-1e9f);
    for (MeshRenderer* r : character->GetComponentsInChildren<MeshRenderer>()) {
        low = glm::min(low, r->bounds().min());
        high = glm::max(high, r->bounds().max());
    }
    EXPECT_NEAR(low.y, 0.0f, 0.03f);
    EXPECT_NEAR(high.y - low.y, CharacterFigure::kHeight, 0.05f);
    EXPECT_NEAR((low.x + high.x) * 0.5f, 3.0f, 0.05f);  // centred on the object
}

TEST_F(CharacterTest, WalkingFiresAlternatingFootstepsAtFullWeight) {
    Set(CharacterAnimations::kSpeed, CharacterAnimations::kWalkSpeed);
    const glm::quat restHip = Bone(CharacterFigure::kUpperLegLeft)->localRotation();
    eng.RunFrames(120, kFrame);  // 2 s: 2.2 walk cycles, a step every half cycle from the start
    const auto steps = Footsteps();
    ASSERT_EQ(steps.size(), 5u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].intParameter, static_cast<int>(i % 2));
        EXPECT_EQ(steps[i].animatorClipInfo.clip->name(), "Walk");
        EXPECT_NEAR(steps[i].animatorClipInfo.weight, 1.0f, 1e-5f);
    }
    EXPECT_GT(Quaternion::Angle(Bone(CharacterFigure::kUpperLegLeft)->localRotation(), restHip), 1.0f);
}

TEST_F(CharacterTest, BetweenWalkAndRunEachClipStepsAtItsOwnWeight) {
    Set(CharacterAnimations::kSpeed, 2.0f + 0.6f * (CharacterAnimations::kRunSpeed - 2.0f));
    eng.RunFrames(120, kFrame);
    int walk = 0, run = 0;
    for (const auto& e : Footsteps()) {
        if (e.animatorClipInfo.clip->name() == "Walk") {
            ++walk;
            EXPECT_NEAR(e.animatorClipInfo.weight, 0.4f, 1e-4f);
        } else {
            ++run;
            EXPECT_NEAR(e.animatorClipInfo.weight, 0.6f, 1e-4f);
        }
    }
    EXPECT_GT(walk, 0);
    EXPECT_EQ(walk, run);  // in step: both clips touch down together
}

TEST_F(CharacterTest, StandingStillTakesNoSteps) {
    Set(CharacterAnimations::kSpeed, 0.0f);
    eng.RunFrames(240, kFrame);
    EXPECT_TRUE(Footsteps().empty());
}

TEST_F(CharacterTest, JumpGoesUpThroughTheAirAndLandsWithALandingEvent) {
    eng.RunFrames(10, kFrame);
    Set(CharacterAnimations::kJump, true);
    eng.RunFrames(3, kFrame);
    Set(CharacterAnimations::kGrounded, false);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName(CharacterAnimations::kJumpStart) ||
                In(CharacterAnimations::kJumpStart));
    ASSERT_TRUE(eng.RunUntil([&] { return In(CharacterAnimations::kInAir) && !animator->IsInTransition(); }, 60));
    Set(CharacterAnimations::kGrounded, true);
    Set(CharacterAnimations::kJump, false);
    ASSERT_TRUE(eng.RunUntil([&] { return log->Count(CharacterAnimations::kLandEvent) > 0; }, 30));
    EXPECT_GT(log->events.back().animatorClipInfo.weight, 0.5f);
    EXPECT_TRUE(eng.RunUntil([&] { return In(CharacterAnimations::kLocomotion) && !animator->IsInTransition(); }, 60));
    EXPECT_EQ(log->Count(CharacterAnimations::kLandEvent), 1);
}

TEST_F(CharacterTest, WalkingOffALedgeFallsAfterFreeFall) {
    Set(CharacterAnimations::kGrounded, false);
    eng.RunFrames(20, kFrame);
    EXPECT_TRUE(In(CharacterAnimations::kLocomotion));
    Set(CharacterAnimations::kFreeFall, true);
    EXPECT_TRUE(eng.RunUntil([&] { return In(CharacterAnimations::kInAir); }, 30));
}

}  // namespace
