/*
 * Builds small maps, sets a character controller on them and checks where its feet end up. The
 * tests step no engine frames: they call Move in a loop, with a sideways part and a constant
 * downward part, and read the position back. Each test builds the map first, then makes the walker
 * and settles it, so that it starts from the floor. The walking loops have a move limit, so a
 * blocked walker ends in a failed expectation instead of a hang.
 */
#include <cmath>

#include "Support/WorldFixture.h"
#include "engine/physics/CharacterController.h"

namespace {

constexpr float kCs = 4.0f;
constexpr float kStride = 0.1f;  // per move: a brisk walk at 50 steps a second
constexpr float kFall = 0.3f;

class ClimbTest : public WorldTest {
protected:
    // A walker of about the player's size, feet at its origin.
    engine::CharacterController* MakeWalker(const glm::vec3& feet) {
        engine::GameObject* go = engine::GameObject::Create("Walker");
        // Starts 0.1 above the floor so the capsule does not begin in contact with it; Settle then
        // closes the gap.
        go->transform()->SetPosition(feet + glm::vec3(0.0f, 0.1f, 0.0f));
        auto* controller = go->AddComponent<engine::CharacterController>();
        controller->SetRadius(0.3f);
        controller->SetHeight(1.8f);
        // Half the height of 1.8, which puts the bottom of the capsule at the object's origin.
        // Feet relies on this when it returns the plain transform position.
        controller->SetCenter({0.0f, 0.9f, 0.0f});
        return controller;
    }
    static glm::vec3 Feet(const engine::CharacterController* c) { return c->transform()->position(); }
    // Cells start at their low corner, so cell (3, 3) on level 0 gives (14, 0, 14).
    static glm::vec3 CellMiddle(glm::ivec2 cell, float level) {
        return {cell.x * kCs + kCs * 0.5f, level * kCs, cell.y * kCs + kCs * 0.5f};
    }
    // Up to 20 * 0.3 = 6 units of fall, more than one level of 4.
    static void Settle(engine::CharacterController* c) {
        for (int i = 0; i < 20; ++i) c->Move({0.0f, -kFall, 0.0f});
    }
};

struct StairCase {
    int shape;
    glm::ivec2 rise;  // the direction the stair climbs
    int levels;
};

class StraightStairTest : public ClimbTest, public ::testing::WithParamInterface<StairCase> {};

// Level-0 floor behind the stair, the stair cell, the raised floor beyond.
TEST_P(StraightStairTest, WalkerClimbsToTheNextFloor) {
    const StairCase c = GetParam();
    const glm::ivec2 stair(3, 3);
    auto map = FloorMap(7, 7, 0);
    // Raises the cells at least one step ahead of the stair. With rise (0, 1) and the stair at (3,
    // 3), these are the cells with z >= 4; the cells beside the stair stay on level 0.
    for (int x = 0; x < 7; ++x)
        for (int z = 0; z < 7; ++z)
            if (glm::dot(glm::vec2(glm::ivec2(x, z) - stair), glm::vec2(c.rise)) >= 1.0f)
                SetCell(*map, x, z, 1, c.levels);
    SetCell(*map, stair.x, stair.y, 1, 0, c.shape);
    builder->BuildMapFromData(map);

    const glm::vec3 d(c.rise.x, 0.0f, c.rise.y);
    const glm::vec3 start = CellMiddle(stair - 2 * c.rise, 0.0f);
    engine::CharacterController* walker = MakeWalker(start);
    Settle(walker);
    const float goal = 3.5f * kCs;  // past the stair, into the middle of the raised cell beyond
    // 14 units take 140 unhindered strides, so 400 moves leave room for a walker slowed on the
    // steps.
    for (int i = 0; i < 400 && glm::dot(Feet(walker) - start, d) < goal; ++i)
        walker->Move(d * kStride + glm::vec3(0.0f, -kFall, 0.0f));
    Settle(walker);
    EXPECT_GE(glm::dot(Feet(walker) - start, d), goal);
    EXPECT_NEAR(Feet(walker).y, c.levels * kCs, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(AllStairs, StraightStairTest,
                         ::testing::Values(StairCase{1, {0, 1}, 1}, StairCase{2, {0, -1}, 1},
                                           StairCase{3, {1, 0}, 1}, StairCase{4, {-1, 0}, 1},
                                           StairCase{11, {0, 1}, 2}, StairCase{12, {0, -1}, 2},
                                           StairCase{13, {1, 0}, 2}, StairCase{14, {-1, 0}, 2}));

// Around the post from the foot of the ramp to the landing over the stair's
// own cell, then off toward the island side.
TEST_F(ClimbTest, WalkerClimbsTheSpiralStairToItsLanding) {
    auto map = FloorMap(7, 7, 0);
    StairSpiralData spiral;
    spiral.cell = {3, 2};
    spiral.startLevel = 0;
    spiral.endLevel = 2;
    spiral.direction = Direction::North;
    map->stairspirals.push_back(spiral);
    builder->BuildMapFromData(map);

    const glm::vec3 post = CellMiddle({3, 3}, 0.0f);  // the post stands in the cell behind
    const float radius = 1.25f;
    // Angles run from +z toward +x, matching atan2(x, z) below, not the usual order of arguments.
    float angle = glm::radians(60.0f);
    engine::CharacterController* walker = MakeWalker(post + radius * glm::vec3(std::sin(angle), 0, std::cos(angle)));
    Settle(walker);
    float swept = 0.0f;
    // 880 degrees is two full turns plus 160, so the walk ends at 220 degrees, on the low-z side
    // of the post.
    for (int i = 0; i < 3000 && swept < glm::radians(880.0f); ++i) {
        const glm::vec3 offset = Feet(walker) - post;
        const float now = std::atan2(offset.x, offset.z);
        // atan2 jumps at half a turn: going from 3.1 to -3.1 gives -6.2, which the wrap turns into
        // about 0.08. Without it, swept would lose a whole turn at each crossing.
        float turn = now - angle;
        while (turn > glm::pi<float>()) turn -= glm::two_pi<float>();
        while (turn < -glm::pi<float>()) turn += glm::two_pi<float>();
        swept += turn;
        angle = now;
        const glm::vec3 out(std::sin(now), 0.0f, std::cos(now));
        // The tangent in the direction of growing angle, at right angles to out.
        const glm::vec3 along(std::cos(now), 0.0f, -std::sin(now));
        const float r = std::hypot(offset.x, offset.z);
        // Half of the radius error is corrected per move, as straight strides drift outward. At r
        // = 1.35 the pull is 0.05 inward.
        walker->Move(along * kStride + out * (radius - r) * 0.5f + glm::vec3(0.0f, -kFall, 0.0f));
    }
    EXPECT_GE(swept, glm::radians(880.0f));
    EXPECT_NEAR(Feet(walker).y, 2.0f * kCs, 0.2f);
    // Three units toward -z, off the circle and across the landing.
    for (int i = 0; i < 30; ++i) walker->Move({0.0f, -kFall, -kStride});
    Settle(walker);
    EXPECT_NEAR(Feet(walker).y, 2.0f * kCs, 0.2f);
    EXPECT_LT(Feet(walker).z, 3.0f * kCs);  // over the stair's own cell
}

TEST_F(ClimbTest, WallStopsTheWalker) {
    auto map = FloorMap(5, 5, 0);
    for (int z = 0; z < 5; ++z) SetCell(*map, 3, z, 2, 0);
    builder->BuildMapFromData(map);
    engine::CharacterController* walker = MakeWalker(CellMiddle({1, 2}, 0.0f));
    Settle(walker);
    for (int i = 0; i < 100; ++i) walker->Move({kStride, -kFall, 0.0f});
    const float face = 3.0f * kCs;
    // The wall cells begin at x = 12, so a walker of radius 0.3 can bring its centre to about
    // 11.7. Unhindered, the 100 moves would carry it from 6 to 16.
    EXPECT_LT(Feet(walker).x, face - 0.3f + 1e-3f);
    EXPECT_GT(Feet(walker).x, face - 0.5f);
    EXPECT_NEAR(Feet(walker).y, 0.0f, 0.15f);
}

}  // namespace
