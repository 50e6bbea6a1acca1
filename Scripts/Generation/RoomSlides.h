#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Generation/SeededDraws.h"
#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/math/RectInt.h"

// Slides from a SliderPool room down to a room one floor level lower. The
// target room and the pattern come from the engine's shared generator, the
// name number from the seeded draws.
class RoomSlides {
public:
    // One slide for every SliderPool leaf under node, left before right.
    static void CreateSliders(const std::shared_ptr<BSPNode>& node, PoolMapData& data, SeededDraws& draws);
    // A slide to a leaf one level lower, drawn from the map's list; none
    // without a room or such a leaf.
    static void CreateSliderInRoom(const BSPNode& node, PoolMapData& data, SeededDraws& draws);
    // The inner edge cell of the room on the side dir points to.
    static glm::ivec2 GetEdgeCell(const engine::RectInt& room, glm::vec2 dir);
    // A tube of radius 1.5 along a drawn pattern from start to end.
    static SlideData GenerateSlideData(glm::vec3 start, glm::vec3 end, SeededDraws& draws);
};
