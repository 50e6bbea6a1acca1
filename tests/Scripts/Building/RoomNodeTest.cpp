/*
 * Checks that a room's centre is the mean of its floor tiles, or its own position when it has
 * none, and that Initialize sets the type and empties the lists.
 */
#include <gtest/gtest.h>

#include "Support/PeripheryTest.h"
#include "Scripts/Building/RoomNode.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

TEST(RoomNodeTest, CentreIsTheMeanOfTheFloorTilesOrTheOwnPosition) {
    engine::Engine eng;
    engine::GameObject* object = engine::GameObject::Create("Room");
    object->transform()->SetPosition({5, 1, 7});
    auto* room = object->AddComponent<RoomNode>();
    EXPECT_EQ(room->CenterPosition(), glm::vec3(5, 1, 7));

    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(4, 0, 0), glm::vec3(4, 0, 4)}) {
        engine::GameObject* tile = engine::GameObject::Create("Tile");
        tile->transform()->SetPosition(p);
        room->floorTiles.emplace_back(tile);
    }
    // The x values 0, 4, 4 average 8/3 and the z values 0, 0, 4 average 4/3; the room's own
    // position is not mixed in.
    EXPECT_VEC3_NEAR(room->CenterPosition(), glm::vec3(8.0f / 3.0f, 0, 4.0f / 3.0f), 1e-5f);

    room->sliders.emplace_back(object);
    room->Initialize(RoomType::Pool);
    // Filled between the two calls, so this list can only be emptied by the second one.
    room->objects.emplace_back(object);
    room->Initialize(RoomType::Museum);
    EXPECT_EQ(room->roomType, RoomType::Museum);
    EXPECT_TRUE(room->floorTiles.empty());
    EXPECT_TRUE(room->sliders.empty());
    EXPECT_TRUE(room->objects.empty());
}
