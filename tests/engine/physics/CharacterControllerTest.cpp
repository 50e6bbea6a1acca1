/*
 * Drives a CharacterController through small moves against boxes and checks where it ends up,
 * which collision flags it reports and whether it is grounded. Most tests build obstacles on the
 * fixture's floor, let the player settle, then walk it with a small downward part in each move so
 * that it keeps touching the ground. Expected positions follow from the obstacle's face less the
 * capsule's radius and skin. The walks ask for more distance than the obstacles allow, so the
 * final position shows the stop and not the end of the motion.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::HasFlag;
using engine::Physics;

constexpr float kSkin = 0.05f;    // the fixture player's skin width
constexpr float kReach = 0.55f;   // its radius plus skin
constexpr float kGravityStep = -0.04f;

// A 20 x 20 floor whose top is at y 0, spanning x and z -10..10.
class ControllerTest : public PhysicsTest {
protected:
    // The player starts 0.5 above the floor, so a test has to settle it before relying on ground
    // contact.
    ControllerTest() {
        Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        player = Player({0.0f, 0.5f, 0.0f});
    }

    glm::vec3 feet() const { return player->transform()->position(); }

    // Returns the flags of the last move alone, so a contact made earlier in the walk and since
    // lost does not show; zero moves give None.
    CollisionFlags Walk(const glm::vec3& step, int moves) {
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < moves; ++i) flags = player->Move(step + glm::vec3(0.0f, kGravityStep, 0.0f));
        return flags;
    }

    // Twenty moves descend up to 0.8, more than the 0.45 between the starting height and the
    // resting height of one skin width.
    void Settle() { Walk(glm::vec3(0.0f), 20); }

    CharacterController* player;
};

TEST_F(ControllerTest, StandsOnTheFloorKeepingItsSkinAndIsGrounded) {
    const CollisionFlags flags = Walk(glm::vec3(0.0f), 20);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(feet().y, kSkin, 2e-3f);
}

TEST_F(ControllerTest, IsStoppedByAWall) {
    Box("Wall", {2.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 4.0f});  // its face at x 2
    Settle();
    // The walk asks for 4 units but must end at 2 - 0.55 = 1.45, still pressing on both wall and
    // floor in the last move.
    const CollisionFlags flags = Walk({0.1f, 0.0f, 0.0f}, 40);
    EXPECT_NEAR(feet().x, 2.0f - kReach, 5e-3f);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
}

TEST_F(ControllerTest, SlidesAlongAWallMetAtAnAngle) {
    Box("Wall", {2.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    Settle();
    // Splits a step of 0.1 evenly between x and z, about 0.0707 each. The wall stops x at 1.45
    // while z must still gain the full 2.83.
    const float d = 0.1f / std::sqrt(2.0f);
    Walk({d, 0.0f, d}, 40);
    EXPECT_NEAR(feet().x, 2.0f - kReach, 5e-3f);
    EXPECT_NEAR(feet().z, 40 * d, 0.01f) << "the part along the wall is kept";
}

TEST_F(ControllerTest, StopsInACornerOfTwoWalls) {
    Box("WallX", {2.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    Box("WallZ", {0.0f, 2.0f, 2.5f}, {20.0f, 4.0f, 1.0f});
    Settle();
    // Unhindered this would reach x 4.2 and z 3.0, so both walls must stop it. The unequal parts
    // make it meet one wall before the other.
    Walk({0.07f, 0.0f, 0.05f}, 60);
    EXPECT_NEAR(feet().x, 2.0f - kReach, 5e-3f);
    EXPECT_NEAR(feet().z, 2.0f - kReach, 5e-3f);
}

TEST_F(ControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
    struct Case {
        float height;
        bool climbs;
    };
    // The heights 0.28 and 0.32 bracket the step limit closely, while 0.1 and 0.8 lie well to
    // either side.
    for (const Case c : {Case{0.1f, true}, Case{0.28f, true}, Case{0.32f, false}, Case{0.8f, false}}) {
        SCOPED_TRACE(::testing::Message() << "step " << c.height);
        GameObject* step = Box("Step", {3.0f, c.height * 0.5f, 0.0f}, {2.0f, c.height, 4.0f});  // from x 2
        // The same player serves each case, so it is put back at the start before the new step is
        // tried.
        player->transform()->SetPosition({0.0f, 0.5f, 0.0f});
        Settle();
        Walk({0.1f, 0.0f, 0.0f}, 30);
        if (c.climbs) {
            EXPECT_NEAR(feet().y, c.height + kSkin, 5e-3f);
            EXPECT_GT(feet().x, 2.5f);
        } else {
            // A low step's rim meets the capsule's rounded bottom, letting it closer.
            const float belowCapCentre = std::max(kSkin + 0.5f - c.height, 0.0f);
            EXPECT_NEAR(feet().y, kSkin, 5e-3f);
            // The lower cap's centre is at height 0.55. A 0.32 step has its rim 0.23 below that,
            // so the player stops sqrt(0.55² - 0.23²), about 0.50, from the face; the 0.8 step
            // reaches past the centre and keeps the full 0.55.
            EXPECT_NEAR(feet().x, 2.0f - std::sqrt(kReach * kReach - belowCapCentre * belowCapCentre), 5e-3f);
        }
        // Removed at once, or the next case would meet this step as well as its own.
        engine::DestroyImmediate(step);
    }
}

TEST_F(ControllerTest, WalksUpSlopesUpToTheSlopeLimitOnly) {
    struct Case {
        float degrees;
        float stepOffset;
        bool climbs;
    };
    // The slope limit is bracketed by 40 and 50 degrees. Repeating 40 with a smaller step offset
    // shows that the climb does not depend on the larger one.
    const Case cases[] = {{20.0f, 0.3f, true}, {40.0f, 0.3f, true}, {40.0f, 0.1f, true},
                          {50.0f, 0.3f, false}, {65.0f, 0.3f, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.degrees << " step offset " << c.stepOffset);
        player->SetStepOffset(c.stepOffset);
        // A ramp rising toward +x whose top face starts at (1, 0, 0).
        const float a = glm::radians(c.degrees);
        const glm::vec3 start(1.0f, 0.0f, 0.0f);
        // The centre is the ramp's top lower corner plus the offset (5, -0.1) turned by the slope
        // angle, so the corner stays at start whatever the angle.
        GameObject* ramp = Box("Ramp", start + glm::vec3(5.0f * std::cos(a) + 0.1f * std::sin(a),
                                                         5.0f * std::sin(a) - 0.1f * std::cos(a), 0.0f),
                               {10.0f, 0.2f, 4.0f});
        ramp->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, c.degrees));
        player->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
        Settle();
        Walk({0.05f, 0.0f, 0.0f}, 80);
        if (c.climbs) {
            // The capsule's rounded bottom rests on the ramp uphill of its feet.
            const float surface = (feet().x - start.x) * std::tan(a);
            // The walk covers 4 units from x -1, so a free climb ends near x 3, well past this
            // bound.
            EXPECT_GT(feet().x, start.x + 1.5f);
            EXPECT_GT(feet().y, surface);
            EXPECT_LT(feet().y, surface + 0.3f);
            EXPECT_TRUE(player->isGrounded());
        } else {
            EXPECT_LT(feet().y, 0.2f);
            EXPECT_LT(feet().x, start.x);
        }
        engine::DestroyImmediate(ramp);
    }
}

TEST_F(ControllerTest, FallsOffAnEdge) {
    player->transform()->SetPosition({8.0f, 0.5f, 0.0f});
    Settle();
    ASSERT_TRUE(player->isGrounded());
    float fallSpeed = 0.0f;
    const float dt = 0.02f;
    for (int i = 0; i < 100; ++i) {
        // On the ground a constant -1 keeps pressing the player down; in the air speed builds by
        // 0.196 per move. Without the reset, speed gathered before landing would carry into the
        // fall.
        fallSpeed = player->isGrounded() ? -1.0f : fallSpeed - 9.8f * dt;
        player->Move(glm::vec3(2.0f * dt, fallSpeed * dt, 0.0f));
    }
    // At 0.04 per move the player goes from x 8 to about 12, clear of the edge at 10 by more than
    // its reach.
    EXPECT_GT(feet().x, 10.0f + kReach);
    EXPECT_LT(feet().y, -1.0f);
    EXPECT_FALSE(player->isGrounded());
}

TEST_F(ControllerTest, HittingACeilingReportsAbove) {
    Box("Ceiling", {0.0f, 3.5f, 0.0f}, {4.0f, 1.0f, 4.0f});  // underside at y 3
    Settle();
    // The motion has no downward part, so Above is the sole flag expected. The top, 2 above the
    // feet, must stop one skin width below the ceiling.
    const CollisionFlags flags = player->Move({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(flags, CollisionFlags::Above);
    EXPECT_NEAR(feet().y + 2.0f, 3.0f - kSkin, 5e-3f);
}

TEST_F(ControllerTest, VelocityIsTheDisplacementMadeOverTheFrameTime) {
    Box("Wall", {1.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 4.0f});  // its face at x 0.5
    Settle();
    eng.Step(1.0f / 60.0f);
    const float dt = engine::Time::deltaTime();
    for (const glm::vec3 motion : {glm::vec3(-0.05f, -0.01f, 0.02f), glm::vec3(0.3f, 0.0f, 0.0f)}) {
        const glm::vec3 before = feet();
        player->Move(motion);
        // Measured from the positions before and after, not from the requested motion, so a move
        // cut short by the wall must report the smaller velocity.
        const glm::vec3 expected = (feet() - before) / dt;
        EXPECT_NEAR(player->velocity().x, expected.x, 1e-3f);
        EXPECT_NEAR(player->velocity().y, expected.y, 1e-3f);
        EXPECT_NEAR(player->velocity().z, expected.z, 1e-3f);
    }
    EXPECT_LT(player->velocity().x, 0.3f / dt) << "the wall cut the last move short";
    EXPECT_EQ(player->Move(glm::vec3(0.0005f, 0.0f, 0.0f)), CollisionFlags::None) << "below the minimum move";
    // The ignored move must also clear the velocity, not leave that of the move before.
    EXPECT_EQ(player->velocity(), glm::vec3(0.0f));
}

TEST_F(ControllerTest, DisabledItIsOutOfTheWorldAndResumesWhereItWasPlaced) {
    Box("Wall", {5.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 4.0f});  // its face at x 5
    Settle();
    player->SetEnabled(false);
    EXPECT_EQ(player->Move({1.0f, 0.0f, 0.0f}), CollisionFlags::None);
    EXPECT_TRUE(engine::Debug::Contains("inactive controller", engine::LogLevel::Warning));
    EXPECT_EQ(feet().x, 0.0f);
    EXPECT_TRUE(Physics::OverlapSphere(feet() + glm::vec3(0, 1, 0), 0.1f).empty());

    // Placed partly inside the wall while disabled: the first move pushes it out.
    player->transform()->SetPosition({4.8f, 2.0f, 0.0f});
    player->SetEnabled(true);
    // The probe reaches x 4.9, short of the wall's face at 5, so the single hit can only be the
    // capsule.
    EXPECT_EQ(Physics::OverlapSphere({4.8f, 3.0f, 0.0f}, 0.1f).size(), 1u) << "the capsule is back, at the new place";
    // Sixty moves descend up to 2.4, enough for the drop from y 2 to the floor.
    Walk(glm::vec3(0.0f), 60);
    EXPECT_NEAR(feet().x, 5.0f - kReach, 5e-3f);
    EXPECT_NEAR(feet().y, kSkin, 5e-3f);
}

TEST_F(ControllerTest, OtherControllersBlockIt) {
    CharacterController* other = Player({3.0f, 0.5f, 0.0f}, "Other");
    other->Move({0.0f, -1.0f, 0.0f});
    Settle();
    Walk({0.1f, 0.0f, 0.0f}, 40);
    // The centres stay two radii of 0.5 and one skin width apart, which puts the player at x 1.95.
    EXPECT_NEAR(feet().x, 3.0f - 1.0f - kSkin, 5e-3f);
}

TEST_F(ControllerTest, ANonFiniteMotionIsRefused) {
    Settle();
    const glm::vec3 before = feet();
    EXPECT_EQ(player->Move(glm::vec3(NAN, 0.0f, 0.0f)), CollisionFlags::None);
    EXPECT_EQ(feet(), before);
    EXPECT_TRUE(engine::Debug::Contains("not a finite vector", engine::LogLevel::Error));
}

TEST_F(PhysicsTest, CrossesAFloorOfTilesWithoutSnaggingOnTheSeams) {
    // 3 m floor tiles as a stage is built, and a capsule of a typical player's size.
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 8; ++z) Box("Tile", {x * 3.0f, -0.1f, z * 3.0f}, {3.0f, 0.2f, 3.0f});
    // Built by hand, since this test needs its own dimensions and a floor of separate tiles. The
    // centre at 0.93 less half the height of 1.8 puts the capsule's bottom 0.03 above the
    // transform.
    GameObject* go = GameObject::Create("Player");
    go->transform()->SetPosition({0.0f, 0.02f, 0.0f});
    auto* player = go->AddComponent<CharacterController>();
    player->SetCenter({0.0f, 0.93f, 0.0f});
    player->SetRadius(0.28f);
    player->SetHeight(1.8f);
    player->SetSkinWidth(0.02f);
    player->SetStepOffset(0.25f);

    // Over 300 moves this goes 18 along x and 15 along z, crossing seams in both directions while
    // staying on the tiles. Each move also presses down, so catching on an edge would cost
    // distance or grounding.
    const glm::vec3 step(0.06f, -0.0375f, 0.05f);
    for (int i = 0; i < 300; ++i) {
        player->Move(step);
        ASSERT_TRUE(player->isGrounded()) << "move " << i;
    }
    EXPECT_NEAR(go->transform()->position().x, 300 * step.x, 1e-3f);
    EXPECT_NEAR(go->transform()->position().z, 300 * step.z, 1e-3f);
}

}  // namespace
}  // namespace physics_test
