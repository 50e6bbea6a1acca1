#pragma once

#include <memory>

#include "engine/render/Material.h"

// The shared materials of the pool hall's templates. Templates that share a
// material (and a mesh) are drawn together, so every template takes its
// material from one set made per scene.
class PoolHallMaterials {
public:
    std::shared_ptr<engine::Material> floorTiles;    // white tiles, grout lines
    std::shared_ptr<engine::Material> wallTiles;     // white tiles, a shade warmer
    std::shared_ptr<engine::Material> poolTiles;     // pale blue tiles
    std::shared_ptr<engine::Material> water;         // clear, translucent, both sides
    std::shared_ptr<engine::Material> ceiling;       // pale panels
    std::shared_ptr<engine::Material> lightPanel;    // glowing, unlit
    std::shared_ptr<engine::Material> chrome;        // rails and posts
    std::shared_ptr<engine::Material> painted;       // lit, coloured by the mesh's vertex colours
    std::shared_ptr<engine::Material> glossy;        // as painted, shinier (floats, balls)
    std::shared_ptr<engine::Material> marble;        // sculptures and stands
    std::shared_ptr<engine::Material> goal;          // glowing, translucent
    std::shared_ptr<engine::Material> paintings[3];  // canvases

    static PoolHallMaterials Create();
};
