/*
 * Checks that colliders are found where their transforms put them after a physics step, however
 * the move came about. A box sits under two parents, and a table of cases moves, turns, scales or
 * reparents parts of that hierarchy, or does so while the box is inactive or disabled. Small
 * overlap probes then look at the new place and the old one. Further tests cover a collider
 * destroyed with a move pending and a trigger carried along by its parent.
 */
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::Physics;

// The tiny radius makes this nearly a point test, so a box close by but not covering p is not
// reported.
bool FoundAt(const glm::vec3& p) { return !Physics::OverlapSphere(p, 0.01f).empty(); }

// A unit box three levels down a hierarchy (beyond what a placement
// snapshot held inline), so that each way of moving it can be tried.
class MoveFollowingTest : public PhysicsTest {
protected:
    MoveFollowingTest() {
        top = GameObject::Create("Top");
        middle = GameObject::Create("Middle");
        middle->transform()->SetParent(top->transform());
        box = Box("Box", glm::vec3(0.0f), glm::vec3(1.0f));
        box->transform()->SetParent(middle->transform());
        // Brings the box into the world at the origin, so that later moves act on a collider
        // already placed there.
        eng.Step(kStepFrame);
    }
    GameObject* top = nullptr;
    GameObject* middle = nullptr;
    GameObject* box = nullptr;
};

TEST_F(MoveFollowingTest, EveryWayOfMovingAColliderTakesItThereAtTheNextStep) {
    struct Case {
        const char* how;
        // Run later by the loop, after the hierarchy is reset; nowAt is where the box's centre
        // must then be in the world.
        std::function<void()> move;
        glm::vec3 nowAt;
    };
    const std::vector<Case> cases = {
        {"the top moved", [this] { top->transform()->SetPosition({10, 0, 0}); }, {10, 0, 0}},
        {"the middle turned about a point beside it",
         [this] {
             // A quarter turn about y carries the offset (0, 0, 5) to (5, 0, 0), though the box's
             // own local place stays the same during the turn.
             box->transform()->SetLocalPosition({0, 0, 5});
             middle->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
         },
         {5, 0, 0}},
        {"the top scaled, carrying the offset",
         [this] {
             // The offset of 2 is scaled to 6. The box grows to 3 across and spans y 4.5 to 7.5,
             // so the origin is left empty.
             box->transform()->SetLocalPosition({0, 2, 0});
             top->transform()->SetLocalScale(glm::vec3(3.0f));
         },
         {0, 6, 0}},
        {"moved under another parent keeping its local place",
         [this] {
             GameObject* other = GameObject::Create("Other");
             other->transform()->SetPosition({0, 0, -20});
             // Passing false keeps the local place, here zero, so the box jumps to its new
             // parent's position.
             box->transform()->SetParent(other->transform(), false);
         },
         {0, 0, -20}},
        {"moved while its object was inactive",
         [this] {
             middle->SetActive(false);
             top->transform()->SetPosition({0, 30, 0});
             middle->SetActive(true);
         },
         {0, 30, 0}},
        {"moved while the collider was disabled",
         [this] {
             auto* collider = box->template GetComponent<engine::BoxCollider>();
             collider->SetEnabled(false);
             box->transform()->SetPosition({40, 0, 0});
             // This step runs while the collider is disabled, so enabling it afterwards must pick
             // up the place reached in the meantime.
             eng.Step(kStepFrame);
             collider->SetEnabled(true);
         },
         {40, 0, 0}},
    };
    for (const Case& c : cases) {
        // The box sits at the origin again, the hierarchy as made.
        top->transform()->SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        top->transform()->SetLocalScale(glm::vec3(1.0f));
        middle->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Undoes the reparenting case; the local offset is cleared next because other cases change
        // it.
        box->transform()->SetParent(middle->transform(), false);
        box->transform()->SetLocalPosition(glm::vec3(0.0f));
        eng.Step(kStepFrame);
        // Without this check, finding the origin empty after the move would prove nothing.
        ASSERT_TRUE(FoundAt(glm::vec3(0.0f))) << c.how;

        c.move();
        eng.Step(kStepFrame);
        EXPECT_TRUE(FoundAt(c.nowAt)) << c.how;
        EXPECT_FALSE(FoundAt(glm::vec3(0.0f))) << c.how;
    }
}

TEST_F(MoveFollowingTest, AMovedColliderDestroyedBeforeTheStepLeavesNothingBehind) {
    top->transform()->SetPosition({5, 0, 0});
    // Destroying the middle takes the box with it while its move still awaits a step, so neither
    // the old nor the new place may hold it.
    engine::DestroyImmediate(middle);
    eng.Step(kStepFrame);
    EXPECT_FALSE(FoundAt({5, 0, 0}));
    EXPECT_FALSE(FoundAt(glm::vec3(0.0f)));
}

// Walking the controller out of a trigger whose parent is carried along
// with it: it stays inside, so there is no exit; dropping the trigger's
// parent away ends the contact at exactly that step.
TEST_F(PhysicsTest, ATriggerCarriedByItsParentKeepsItsContactUntilItIsCarriedAway) {
    GameObject* carrier = GameObject::Create("Carrier");
    GameObject* zone = Box("Zone", {0, 1, 0}, glm::vec3(2.0f), true);
    zone->transform()->SetParent(carrier->transform());
    auto* log = zone->AddComponent<TriggerLog>();
    engine::CharacterController* player = Player({0, 0, 0});
    eng.Step(kStepFrame);
    ASSERT_EQ(log->FramesOf("enter"), std::vector<std::int64_t>{engine::Time::frameCount()});

    for (int i = 0; i < 5; ++i) {
        player->Move({0.5f, 0, 0});
        // Player and zone both shift before the step, which sees them still together. Over five
        // passes the player travels 2.5, enough to leave a zone of half width 1 that had stayed
        // behind.
        carrier->transform()->Translate({0.5f, 0, 0});
        eng.Step(kStepFrame);
    }
    EXPECT_EQ(log->Count("exit"), 0);
    carrier->transform()->Translate({0, 50, 0});
    eng.Step(kStepFrame);
    // Comparing the whole list demands exactly one exit, in the frame of the step just run.
    EXPECT_EQ(log->FramesOf("exit"), std::vector<std::int64_t>{engine::Time::frameCount()});
}

}  // namespace
}  // namespace physics_test
