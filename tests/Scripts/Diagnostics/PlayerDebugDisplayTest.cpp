/*
 * Checks the one-line text that PlayerDebugDisplay makes from the player's position and the built
 * map. The fixture prepares a 6 by 6 map split into two leaves but does not give it to the
 * builder; a test does that itself, before or after the first frame, since that moment decides
 * whether the display ever sees the map.
 */
#include "Support/GameTestSupport.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Diagnostics/PlayerDebugDisplay.h"

namespace {

std::shared_ptr<BSPNode> Leaf(int nodeNo, engine::RectInt rect, RoomType type) {
    auto node = std::make_shared<BSPNode>();
    node->nodeNo = nodeNo;
    node->rect = rect;
    node->roomType = type;
    return node;
}

class PlayerDebugDisplayTest : public GameTest {
protected:
    PlayerDebugDisplayTest() {
        map = FloorMap(6, 6);
        // Cells are stored row by row, so this is x = 2, z = 2, the one cell the tests expect to
        // show level 1.
        map->levelMap[2 + 2 * 6] = 1;
        // The rectangles are in cells: the first leaf covers x 0 to 2, the second x 3 to 5.
        map->bspNodeList = {Leaf(4, {0, 0, 3, 6}, RoomType::Pool), Leaf(5, {3, 0, 3, 6}, RoomType::Museum)};
        builder = engine::GameObject::Create("Builder")->AddComponent<PoolMapBuilder>();
        player = engine::GameObject::Create("Player");
        display = engine::GameObject::Create("Debug")->AddComponent<PlayerDebugDisplay>();
        display->player = player;
    }

    // The text is refreshed by a frame, so the player has to be moved before the frame runs and
    // the line read after it.
    std::string At(const glm::vec3& p) {
        player->transform()->SetPosition(p);
        Frames(1);
        return display->DebugInfo();
    }

    std::shared_ptr<PoolMapData> map;
    PoolMapBuilder* builder = nullptr;
    engine::GameObject* player = nullptr;
    PlayerDebugDisplay* display = nullptr;
};

TEST_F(PlayerDebugDisplayTest, ShowsCellHeightLevelLeafAndRoomType) {
    builder->mapData = map;
    struct Case {
        glm::vec3 position;
        std::string line;
    };
    const Case cases[] = {
        {{7.4f, 2.0f, 4.6f}, "Player x:2, z:2, y:2.00, level:1, node:4, roomType:Pool"},
        // x / 3 = 2.5 rounds to 2 (halves to even), z / 3 = 3.5 to 4.
        {{7.5f, 0.25f, 10.5f}, "Player x:2, z:4, y:0.25, level:0, node:4, roomType:Pool"},
        // x = 3 is the first leaf's far edge: it belongs to the next leaf.
        {{9.0f, -1.0f, 0.0f}, "Player x:3, z:0, y:-1.00, level:0, node:5, roomType:Museum"},
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.position), c.line);
}

TEST_F(PlayerDebugDisplayTest, ACellInNoLeafShowsNodeMinusOneAndNormal) {
    // Without the second leaf, nothing covers x = 4, although the cell is still on the grid.
    map->bspNodeList.pop_back();
    builder->mapData = map;
    EXPECT_EQ(At({12.0f, 0.0f, 3.0f}), "Player x:4, z:1, y:0.00, level:0, node:-1, roomType:Normal");
}

TEST_F(PlayerDebugDisplayTest, WalkingOffTheGridFreezesTheLastLine) {
    builder->mapData = map;
    const std::string inside = At({3.0f, 0.0f, 3.0f});
    // These positions are cells -1 and 6, one step outside the valid 0 to 5 on either side.
    EXPECT_EQ(At({-3.0f, 0.0f, 3.0f}), inside);
    EXPECT_EQ(At({18.0f, 0.0f, 3.0f}), inside);
}

TEST_F(PlayerDebugDisplayTest, TheMapIsTakenOnceOnTheFirstFrame) {
    Frames(1);  // the builder has no map yet
    builder->mapData = map;
    EXPECT_EQ(At({3.0f, 0.0f, 3.0f}), "");
}

}  // namespace
