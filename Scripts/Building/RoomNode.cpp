/*
 * Works out a room's centre from its floor tiles, afresh at each call, and resets a room's
 * contents.
 */
#include "Scripts/Building/RoomNode.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

glm::vec3 RoomNode::CenterPosition() const {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const auto& tile : floorTiles) {
        if (!tile) {
            engine::Debug::LogError("RoomNode: a floor tile of " + gameObject()->name() + " is missing");
            continue;
        }
        sum += tile->transform()->position();
        ++count;
    }
    // Missing tiles are not counted, so a list holding nothing else also ends here instead of
    // dividing by zero.
    if (count == 0) return transform()->position();
    return sum / static_cast<float>(count);
}

void RoomNode::Initialize(RoomType type) {
    roomType = type;
    floorTiles.clear();
    sliders.clear();
    objects.clear();
}
