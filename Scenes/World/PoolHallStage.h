#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/MapModel/PoolMapData.h"

class PoolMapBuilder;
class PoolMapGenerator;

// A scene that shows pool maps: a generator with its builder and build root,
// the pool hall templates and lighting. Tools, tests and benchmarks build
// maps through it exactly as the game does.
class PoolHallStage {
public:
    struct View {
        glm::vec3 position;
        glm::quat rotation;
    };

    // Makes the objects in the current scene.
    explicit PoolHallStage(float cellSize = 4.0f);

    // Clears the previous build and builds the map; templates are remade
    // only when the map's cell size differs from theirs.
    void Build(std::shared_ptr<PoolMapData> map);

    PoolMapGenerator& generator() const { return *generator_; }
    PoolMapBuilder& builder() const { return *builder_; }

    // Above the middle of the start cell, looking across the hall toward
    // target (by default the middle of the first slide, else of the grid).
    static View StartView(const PoolMapData& map);
    static View StartView(const PoolMapData& map, const glm::vec3& target);

private:
    PoolMapGenerator* generator_ = nullptr;
    PoolMapBuilder* builder_ = nullptr;
    float cellSize_;
};
