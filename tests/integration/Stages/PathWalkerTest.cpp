/*
 * Checks, with no scene running, how a world direction becomes a stick position and which point of
 * a map cell a walk steers for.
 */
#include <gtest/gtest.h>

#include "Support/PathWalker.h"

namespace {

struct StickCase {
    glm::vec3 direction;
    float cameraYaw;
    glm::vec2 stick;
};

// The camera turned away from North: the stick is relative to its heading
// (a positive yaw turns North toward East).
TEST(PathWalkerStick, PointsTheStickRelativeToTheCamera) {
    // The last case drops the height and normalises the length: (-2, 5, 0) gives a full stick,
    // (-1, 0).
    const StickCase cases[] = {
        {{0.0f, 0.0f, 1.0f}, 0.0f, {0.0f, 1.0f}},    {{1.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 0.0f}},
        {{1.0f, 0.0f, 0.0f}, 90.0f, {0.0f, 1.0f}},   {{0.0f, 0.0f, 1.0f}, 180.0f, {0.0f, -1.0f}},
        {{0.0f, 0.0f, 1.0f}, 270.0f, {1.0f, 0.0f}},  {{-2.0f, 5.0f, 0.0f}, 0.0f, {-1.0f, 0.0f}},
    };
    for (const StickCase& c : cases) {
        const glm::vec2 stick = PathWalker::StickToward(c.direction, c.cameraYaw);
        EXPECT_NEAR(stick.x, c.stick.x, 1e-5f) << c.cameraYaw;
        EXPECT_NEAR(stick.y, c.stick.y, 1e-5f) << c.cameraYaw;
    }
}

TEST(PathWalkerStick, SteersForTheMiddleOfACellAtItsLevel) {
    PoolMapData map;
    map.width = 3;
    map.height = 2;
    map.cellSize = 4;
    map.levelMap = {0, 0, 0, 0, 0, 2};
    // Cell (2, 1) is entry 2 + 1 * 3 = 5, level 2: x = 2.5 * 4, y = 2 * 4, z = 1.5 * 4.
    EXPECT_EQ(PathWalker::CellMiddle(map, {2, 1}), glm::vec3(10.0f, 8.0f, 6.0f));
    EXPECT_EQ(PathWalker::CellMiddle(map, {0, 0}), glm::vec3(2.0f, 0.0f, 2.0f));
}

}  // namespace
