/*
 * Walks a character controller into trigger volumes and checks which callbacks arrive, on which
 * object and in which frame. The Walker moves the player in the fixed step, the physics module
 * reports the contact, and TriggerLog components on both objects record it. As one frame is one
 * step, the logged frame numbers can be compared exactly. The logs live on the objects under test,
 * so a test that destroys an object must not read that object's logs afterwards.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

using engine::CharacterController;

class TriggerTest : public PhysicsTest {
protected:
    // A 2 m trigger cube spanning x -1..1, and a player starting at x -5.05
    // walking +x at 0.1 m per step: its capsule (x ± 0.5) first overlaps the
    // cube after step 36 and has left it after step 66.
    TriggerTest() {
        volume = Box("Water", {0.0f, 1.0f, 0.0f}, glm::vec3(2.0f), true);
        volumeLog = volume->AddComponent<TriggerLog>();
        // A second log on the same object shows that the callbacks reach all of its components,
        // not just the first.
        volumeLog2 = volume->AddComponent<TriggerLog>();
        // The odd 0.05 puts the crossings halfway between steps, so rounding can't shift them by a
        // frame. The capsule's front is at -4.55 + 0.1n and passes -1 at n = 35.5, hence step 36;
        // its back is at -5.55 + 0.1n and passes 1 at n = 65.5, hence step 66.
        player = Player({-5.05f, 0.0f, 0.0f});
        playerLog = player->gameObject()->AddComponent<TriggerLog>();
        walker = player->gameObject()->AddComponent<Walker>();
        walker->velocity = {5.0f, 0.0f, 0.0f};
    }

    // Walks in and stands still inside the volume.
    void StandInside() {
        // After 45 steps the player is at x -0.55, nine steps past its entry and well inside the
        // cube. The five frames at rest show that standing still causes no second entry.
        eng.RunFrames(45, kStepFrame);
        walker->velocity = glm::vec3(0.0f);
        eng.RunFrames(5, kStepFrame);
        ASSERT_EQ(playerLog->Count("enter"), 1);
    }

    // Plain pointers to objects that the fixture doesn't delete. They are no longer valid once
    // their object has been destroyed.
    GameObject* volume;
    TriggerLog* volumeLog;
    TriggerLog* volumeLog2;
    CharacterController* player;
    TriggerLog* playerLog;
    Walker* walker;
};

TEST_F(TriggerTest, WalkingThroughReportsOneEntryAndOneExitOnBothObjectsAtTheExactSteps) {
    eng.RunFrames(90, kStepFrame);

    std::vector<std::int64_t> stays;
    // Stays fill the steps strictly between entry and exit: the step that reports an enter or an
    // exit reports no stay as well.
    for (std::int64_t frame = 37; frame <= 65; ++frame) stays.push_back(frame);
    for (const TriggerLog* log : {volumeLog, volumeLog2, playerLog}) {
        EXPECT_EQ(log->FramesOf("enter"), std::vector<std::int64_t>{36});
        EXPECT_EQ(log->FramesOf("stay"), stays);
        EXPECT_EQ(log->FramesOf("exit"), std::vector<std::int64_t>{66});
    }
    EXPECT_EQ(volumeLog->events.front().other, "Player");
    EXPECT_EQ(playerLog->events.front().other, "Water");
}

TEST_F(TriggerTest, ReenabledInsideEntersAgainAtTheNextStep) {
    StandInside();
    player->SetEnabled(false);
    // Disabling reports the exit from within SetEnabled, before any step runs.
    EXPECT_EQ(volumeLog->Count("exit"), 1);
    eng.RunFrames(3, kStepFrame);
    // A disabled controller standing in the volume must not enter it again.
    EXPECT_EQ(volumeLog->Count("enter"), 1);

    player->SetEnabled(true);
    eng.Step(kStepFrame);
    EXPECT_EQ(volumeLog->Count("enter"), 2);
    EXPECT_EQ(volumeLog->events.back().frame, engine::Time::frameCount());
}

TEST_F(TriggerTest, TeleportingOutLeavesAtTheNextStep) {
    StandInside();
    player->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    // Moving the transform alone ends nothing; contacts are worked out again in the step, so the
    // exit carries that step's frame.
    EXPECT_EQ(playerLog->Count("exit"), 0);
    eng.Step(kStepFrame);
    EXPECT_EQ(playerLog->FramesOf("exit"), std::vector<std::int64_t>{engine::Time::frameCount()});
}

// Switches off whatever controller enters, as reaching a goal does.
class DisableOnEntry : public engine::Behaviour<DisableOnEntry> {
public:
    // This ends the contact while its entry is still being handed round to the other components.
    void OnTriggerEnter(Collider* other) override { other->SetEnabled(false); }
};

TEST_F(TriggerTest, ACallbackEndingTheContactOnEntryIsFollowedByTheExitAndNothingLater) {
    // The components after it, and the player's, hear the entry before the exit.
    volume->AddComponent<DisableOnEntry>();
    // Added after DisableOnEntry, so this log hears of the entry when the controller is already
    // disabled.
    auto* lateLog = volume->AddComponent<TriggerLog>();
    eng.RunFrames(60, kStepFrame);

    for (const TriggerLog* log : {volumeLog, volumeLog2, lateLog, playerLog}) {
        // Stops the test before the indexing below if an event is missing. Exactly two events also
        // means that no stay came in the 24 frames after the entry.
        ASSERT_EQ(log->events.size(), 2u);
        EXPECT_EQ(log->events[0].kind, "enter");
        EXPECT_EQ(log->events[1].kind, "exit");
        EXPECT_EQ(log->events[1].frame, 36);
    }
}

struct LeaveCase {
    const char* name;
    // Runs while the player stands inside the volume, and has to end the contact in its own way.
    std::function<void(GameObject* volume, CharacterController* player)> leave;
    bool volumeSideHears;  // the volume's own components still live to get the exit
    bool playerSideHears;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// LeaveCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, LeavingFromInsideReportsOneExitByTheEndOfTheFrame) {
    StandInside();
    const int volumeStays = volumeLog->Count("stay");
    GetParam().leave(volume, player);
    eng.Step(kStepFrame);  // a destroy takes effect at the end of this frame
    eng.RunFrames(5, kStepFrame);

    // These flags also guard the pointers: the logs of a destroyed object are gone and must not be
    // read.
    if (GetParam().volumeSideHears) {
        EXPECT_EQ(volumeLog->Count("exit"), 1);
        EXPECT_EQ(volumeLog->events.back().other, "Player");
        // One more stay is allowed because a destroyed object lives until the end of the frame, so
        // the step of that frame may still find the two in contact.
        EXPECT_LE(volumeLog->Count("stay"), volumeStays + 1);
    }
    if (GetParam().playerSideHears) {
        EXPECT_EQ(playerLog->Count("exit"), 1);
        // With the exit as the last event, no stay or new entry followed in the five extra frames.
        EXPECT_EQ(playerLog->events.back().kind, "exit");
        EXPECT_EQ(playerLog->events.back().other, "Water");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"DestroyVolume", [](GameObject* v, CharacterController*) { engine::Destroy(v); }, false, true},
        LeaveCase{"DestroyPlayer", [](GameObject*, CharacterController* p) { engine::Destroy(p->gameObject()); },
                  true, false},
        LeaveCase{"DisableController", [](GameObject*, CharacterController* p) { p->SetEnabled(false); }, true, true},
        LeaveCase{"DeactivatePlayer", [](GameObject*, CharacterController* p) { p->gameObject()->SetActive(false); },
                  true, true},
        LeaveCase{"DisableVolume",
                  [](GameObject* v, CharacterController*) {
                      v->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                  },
                  true, true},
        LeaveCase{"VolumeStopsBeingATrigger",
                  [](GameObject* v, CharacterController*) {
                      // The shapes still overlap afterwards. The contact ends because the box no
                      // longer counts as a trigger.
                      v->GetComponent<engine::BoxCollider>()->SetIsTrigger(false);
                  },
                  true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OnlyCharacterControllersMeetTriggers) {
    // A trigger inside a trigger, a plain box and a sphere inside a trigger,
    // and a disabled controller inside a trigger: none of them reports.
    GameObject* outer = Box("Outer", {0.0f, 0.0f, 0.0f}, glm::vec3(4.0f), true);
    auto* outerLog = outer->AddComponent<TriggerLog>();
    auto* innerLog = Box("Inner", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), true)->AddComponent<TriggerLog>();
    auto* plainLog = Box("Plain", {1.0f, 0.0f, 0.0f}, glm::vec3(1.0f))->AddComponent<TriggerLog>();
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>();
    CharacterController* idle = Player({0.0f, -1.0f, 0.0f}, "Idle");
    // Disabled before the first step, so it never gets to make a contact with the volumes around
    // it.
    idle->SetEnabled(false);

    eng.RunFrames(5, kStepFrame);
    EXPECT_TRUE(outerLog->events.empty());
    EXPECT_TRUE(innerLog->events.empty());
    EXPECT_TRUE(plainLog->events.empty());
}

// The module must also pick up colliders that were enabled before it was added. Both objects stand
// at the origin and overlap, so the first step has to report the entry.
TEST(PhysicsModuleTest, CollidersEnabledBeforeTheModuleWasAddedTakePart) {
    engine::Engine eng;
    GameObject* water = GameObject::Create("Water");
    water->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* log = water->AddComponent<TriggerLog>();
    GameObject::Create("Player")->AddComponent<engine::CharacterController>();

    eng.AddModule(std::make_shared<engine::PhysicsModule>());
    eng.Step(0.02f);
    EXPECT_EQ(log->Count("enter"), 1);
}

}  // namespace
}  // namespace physics_test
