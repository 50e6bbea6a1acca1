/*
 * Checks the spatial queries (overlap, check, ray and sphere cast) against small scenes whose
 * distances can be worked out by hand. Tests on QueryTest share a scene of four boxes and query it
 * without running a step, so they depend on new colliders being found at once. Tests on
 * PhysicsTest start from an empty world, build what they need, and cover when moved transforms and
 * changed settings reach the queries. The last test runs an engine that has no physics module.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "Support/LogCapture.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Physics.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;

// Sorting makes the comparisons independent of the order in which a query returns its hits.
// Duplicates are kept, so a collider reported twice fails the comparison.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
}

class QueryTest : public PhysicsTest {
protected:
    // Around the origin: a box on layer 0, a box on layer 3, a trigger on
    // layer 0, and a box 1.01 from the origin that a unit sphere misses.
    QueryTest() {
        // The floor's top is at y 0. Crate and Water both span y 0.25..0.75, at x 0.25..0.75 and x
        // -0.75..-0.25; the distances expected below follow from these numbers.
        Box("Floor", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}, false, 0);
        Box("Crate", {0.5f, 0.5f, 0.0f}, glm::vec3(0.5f), false, 3);
        Box("Water", {-0.5f, 0.5f, 0.0f}, glm::vec3(0.5f), true, 0);
        Box("Far", {0.0f, 0.5f, 1.51f}, glm::vec3(1.0f), false, 0);
    }
};

TEST_F(QueryTest, OverlapSphereFiltersByLayerAndTriggers) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        std::vector<std::string> expected;
    };
    // The first two rows set the global switch against the explicit argument, which shows that
    // Collide and Ignore override it. The two UseGlobal rows differ in the switch alone, and so
    // does their result: Water comes and goes with it.
    const Case cases[] = {
        {LayerMask::Everything, QueryTriggerInteraction::Collide, false, {"Crate", "Floor", "Water"}},
        {LayerMask::Everything, QueryTriggerInteraction::Ignore, true, {"Crate", "Floor"}},
        {LayerMask::Everything, QueryTriggerInteraction::UseGlobal, true, {"Crate", "Floor", "Water"}},
        {LayerMask::Everything, QueryTriggerInteraction::UseGlobal, false, {"Crate", "Floor"}},
        {LayerMask::Of(0), QueryTriggerInteraction::Collide, true, {"Floor", "Water"}},
        {LayerMask::Of(3), QueryTriggerInteraction::Collide, true, {"Crate"}},
        {LayerMask::Of(5), QueryTriggerInteraction::Collide, true, {}},
        {LayerMask::Nothing, QueryTriggerInteraction::Collide, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " triggers " << static_cast<int>(c.triggers));
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(Names(Physics::OverlapSphere(glm::vec3(0.0f, 0.5f, 0.0f), 1.0f, c.mask, c.triggers)), c.expected);
        // CheckSphere has to agree with OverlapSphere for the same arguments: true exactly when
        // the list is not empty.
        EXPECT_EQ(Physics::CheckSphere(glm::vec3(0.0f, 0.5f, 0.0f), 1.0f, c.mask, c.triggers), !c.expected.empty());
    }
}

TEST_F(QueryTest, OverlapSphereCountsTouchingButNotNearMisses) {
    // "Far" spans z 1.01..2.01: a sphere at the origin reaching z 1.0 misses it, one reaching 1.02 touches.
    const glm::vec3 center(0.0f, 0.5f, 0.0f);
    // The mask leaves out Crate and Ignore leaves out Water, so Far is the one box whose presence
    // depends on the radius.
    EXPECT_EQ(Names(Physics::OverlapSphere(center, 1.0f, LayerMask::Of(0), QueryTriggerInteraction::Ignore)),
              std::vector<std::string>{"Floor"});
    EXPECT_EQ(Names(Physics::OverlapSphere(center, 1.02f, LayerMask::Of(0), QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Far", "Floor"}));
}

TEST_F(QueryTest, ThePlayersGroundCheckFindsTheFloorOnlyWhenStandingOnIt) {
    // The ground check of a third-person controller: a sphere of the capsule's
    // radius a little above the feet, ground layers only, triggers ignored.
    auto* player = Player({0.0f, 0.05f, 0.0f});
    // Layer 8 is outside the ground mask, so the player's own collider can't count as ground.
    player->gameObject()->SetLayer(8);
    const int groundLayers = LayerMask::Of(0);
    auto grounded = [&] {
        const glm::vec3 feet = player->transform()->position();
        // With the feet at 0.05 the sphere's centre is at y 0.19 and its lowest point at -0.09,
        // below the floor's top. With the feet at 0.5 the lowest point is at 0.36, clear of the
        // floor. Crate and Water are still within 0.28 sideways there, so the raised check is
        // false only because the mask and Ignore leave them out.
        return Physics::CheckSphere(feet + glm::vec3(0.0f, 0.14f, 0.0f), 0.28f, groundLayers,
                                    QueryTriggerInteraction::Ignore);
    };
    EXPECT_TRUE(grounded());
    player->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    EXPECT_FALSE(grounded());
}

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMask) {
    engine::RaycastHit hit;
    // The direction has length 2 on purpose. The distance is in world units all the same: from y 5
    // to the crate's top at 0.75 is 4.25, not the 2.125 that multiples of the direction would
    // give.
    ASSERT_TRUE(Physics::Raycast({0.5f, 5.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({0.5f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, LayerMask::Of(0), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
    // The crate's top is 4.25 away, so a reach of 4 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0.5f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 4.0f));
    // A zero direction counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0.5f, 5.0f, 0.0f}, glm::vec3(0.0f)));
    EXPECT_FALSE(Physics::Raycast({0.5f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
}

TEST_F(QueryTest, RaycastSeesTriggersOnlyWhenAsked) {
    engine::RaycastHit hit;
    // This point is straight above Water, with the floor below it, so ignoring triggers must let
    // the ray pass on to the floor instead of ending the search.
    const glm::vec3 above(-0.5f, 5.0f, 0.0f);
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    ASSERT_TRUE(Physics::Raycast(above, down, 10.0f, LayerMask::Everything, hit, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Water");
    ASSERT_TRUE(Physics::Raycast(above, down, 10.0f, LayerMask::Everything, hit, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
}

TEST_F(QueryTest, SphereCastReportsHowFarTheCentreTravelled) {
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.5f, 5.0f, 0.0f}, 0.25f, {0.0f, -1.0f, 0.0f}, 10.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    // The sphere touches the crate's top at 0.75 when its centre is at y 1.0, so the centre
    // travels 4.0 from y 5. The hit point lies on the surface, not at the centre.
    EXPECT_NEAR(hit.distance, 4.0f, 2e-3f);
    EXPECT_NEAR(hit.point.y, 0.75f, 2e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({0.5f, 5.0f, 0.0f}, 0.25f, {0.0f, 1.0f, 0.0f}, 10.0f, LayerMask::Everything, hit));
}

TEST_F(QueryTest, CastsIgnoreWhatTheyStartIn) {
    engine::RaycastHit hit;
    // The floor's own centre height, directly below Crate. A cast that counted its starting
    // collider would report Floor here.
    const glm::vec3 inFloor(0.5f, -0.5f, 0.0f);
    ASSERT_TRUE(Physics::Raycast(inFloor, {0.0f, 1.0f, 0.0f}, 10.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    ASSERT_TRUE(Physics::SphereCast(inFloor, 0.1f, {0.0f, 1.0f, 0.0f}, 10.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    // The crate's underside is at y 0.25, so a sphere of radius 0.1 stops with its centre at 0.15,
    // which is 0.65 above the start at -0.5.
    EXPECT_NEAR(hit.distance, 0.65f, 2e-3f);
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersAreNotFound) {
    GameObject* crate = GameObject::Find("Crate");
    // Disabling and enabling must show in the very next query, as no step runs in between. The
    // probe of radius 0.1 sits at the crate's centre and reaches none of the other boxes.
    crate->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({0.5f, 0.5f, 0.0f}, 0.1f)), std::vector<std::string>{});
    crate->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0.5f, 0.5f, 0.0f}, 0.1f)), std::vector<std::string>{"Crate"});
    // The immediate form is needed here: a plain Destroy takes effect at the end of a frame, and
    // this test runs none.
    engine::DestroyImmediate(crate);
    EXPECT_EQ(Names(Physics::OverlapSphere({0.5f, 0.5f, 0.0f}, 0.1f)), std::vector<std::string>{});
}

TEST_F(PhysicsTest, MovedCollidersAreFoundWhereTheirTransformsAreAfterTheNextStep) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* ring = Box("Ring", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    ring->transform()->SetParent(parent->transform());
    // A probe this small finds the ring only where the box really is, so a pose left behind at the
    // old place shows up as well.
    auto at = [](const glm::vec3& p) { return Names(Physics::OverlapSphere(p, 0.01f)); };
    const std::vector<std::string> ringOnly{"Ring"}, none{};
    ASSERT_EQ(at({0.0f, 0.0f, 0.0f}), ringOnly);

    // Moving a transform doesn't move the collider in the physics world by itself. The queries
    // keep seeing the old pose until a step or SyncTransforms carries it over.
    ring->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(at({0.0f, 2.0f, 0.0f}), none) << "until the step";
    eng.Step(kStepFrame);
    EXPECT_EQ(at({0.0f, 2.0f, 0.0f}), ringOnly);
    EXPECT_EQ(at({0.0f, 0.0f, 0.0f}), none);

    // Only the parent moves here; the child's collider has to follow through the hierarchy, to x
    // 10 with its local y of 2.
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    eng.Step(kStepFrame);
    EXPECT_EQ(at({10.0f, 2.0f, 0.0f}), ringOnly);

    parent->transform()->SetLocalScale(glm::vec3(4.0f));
    // Brings the colliders up to date without running a step. The ring is then centred at (10, 8,
    // 0) and spans x 8..12 and y 6..10, so 11.9 is inside and the old place at y 2 is empty.
    Physics::SyncTransforms();
    // Scaled by 4 the child sits 8 above the parent and is 4 wide.
    EXPECT_EQ(at({11.9f, 8.0f, 0.0f}), ringOnly);
    EXPECT_EQ(at({10.0f, 2.0f, 0.0f}), none);
}

TEST_F(PhysicsTest, ChangedSettingsReshapeTheCollider) {
    auto* box = Box("Box", glm::vec3(0.0f), glm::vec3(1.0f))->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->bounds().size(), glm::vec3(1.0f));
    // Unlike a moved transform, changed settings show in the bounds straight away, with no step.
    box->SetSize({2.0f, 4.0f, 6.0f});
    box->SetCenter({1.0f, 0.0f, 0.0f});
    const engine::Bounds b = box->bounds();
    EXPECT_EQ(b.center, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.size(), glm::vec3(2.0f, 4.0f, 6.0f));
    box->SetEnabled(false);
    // A disabled collider reports bounds of zero size, not its last ones.
    EXPECT_EQ(box->bounds().size(), glm::vec3(0.0f));
}

TEST_F(PhysicsTest, ShapesTakeTheirSizesFromTheirSettingsAndTheObjectsScale) {
    // Compares axis by axis with a tolerance, since the rotated capsule's bounds carry rounding
    // errors.
    auto expectBounds = [](const Collider* c, const glm::vec3& center, const glm::vec3& size) {
        const engine::Bounds b = c->bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.center[i], center[i], 1e-4f) << c->gameObject()->name();
            EXPECT_NEAR(b.size()[i], size[i], 1e-4f) << c->gameObject()->name();
        }
    };
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetLocalScale({1.0f, 3.0f, 2.0f});
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    // The centre is scaled per axis, so y 1 becomes 3 under the y scale of 3, while the radius
    // takes one factor for all axes because a sphere can't be stretched.
    sphere->SetCenter({0.0f, 1.0f, 0.0f});
    expectBounds(sphere, {0.0f, 3.0f, 0.0f}, glm::vec3(3.0f));  // the largest scale axis

    GameObject* pipe = GameObject::Create("Pipe");
    pipe->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* capsule = pipe->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(4.0f);
    // Direction 0 is the x axis. The height of 4 grows with the x scale to 8, while the thickness
    // ignores that scale and stays 1.
    capsule->SetDirection(0);
    expectBounds(capsule, glm::vec3(0.0f), {8.0f, 1.0f, 1.0f});

    GameObject* turned = GameObject::Create("TurnedPipe");
    turned->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* alongZ = turned->AddComponent<engine::CapsuleCollider>();
    alongZ->SetDirection(2);
    expectBounds(alongZ, glm::vec3(0.0f), {2.0f, 1.0f, 1.0f});  // z turned onto x

    // Directions are 0 to 2. A value outside that range is logged as an error and the previous
    // direction stays.
    alongZ->SetDirection(3);
    EXPECT_TRUE(engine::Debug::Contains("direction must be", engine::LogLevel::Error));
    EXPECT_EQ(alongZ->direction(), 2);
}

TEST_F(PhysicsTest, AnInstantiatedCopyHasTheSettingsAndItsOwnPlaceInTheWorld) {
    GameObject* original = GameObject::CreateTemplate("Crate");
    auto* box = original->AddComponent<engine::BoxCollider>();
    box->SetSize(glm::vec3(2.0f));
    box->SetIsTrigger(true);
    GameObject* a = engine::Instantiate(original, {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    GameObject* b = engine::Instantiate(original, {10.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(a->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_EQ(b->GetComponent<engine::BoxCollider>()->size(), glm::vec3(2.0f));
    // The points 0.9 and 10.9 lie inside boxes 2 wide but outside boxes 1 wide, so these counts
    // also prove that the copied size reached the physics world. The copies are triggers, which
    // these queries count by default.
    EXPECT_EQ(Physics::OverlapSphere({10.9f, 0.0f, 0.0f}, 0.01f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0.0f, 0.0f}, 0.01f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({5.0f, 0.0f, 0.0f}, 0.01f).size(), 0u) << "the template is not in the world";
}

TEST_F(PhysicsTest, BadQueriesLogAnErrorAndFindNothing) {
    EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0.0f), -1.0f).empty());
    EXPECT_TRUE(engine::Debug::Contains("radius", engine::LogLevel::Error));
    // Cleared so that the next check can't be met by a message from the query before.
    engine::Debug::Clear();
    EXPECT_FALSE(Physics::CheckSphere(glm::vec3(NAN), 1.0f));
    EXPECT_TRUE(engine::Debug::Contains("finite", engine::LogLevel::Error));
}

// Uses no fixture, because PhysicsTest adds the module in its constructor.
TEST(PhysicsWithoutModuleTest, QueriesLogAnErrorAndFindNothing) {
    engine::Engine eng;
    const LogCapture capturedLog;
    EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f).empty());
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), {0, -1, 0}));
    EXPECT_TRUE(engine::Debug::Contains("no physics module", engine::LogLevel::Error));
}

}  // namespace
}  // namespace physics_test
