#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/World/PoolHallStage.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Light.h"
#include "engine/render/internal/LightGrid.h"

namespace {

std::vector<engine::PointLightData> PointLights() {
    std::vector<engine::PointLightData> lights;
    for (const engine::Light* light : engine::Light::allLights())
        if (light->type() == engine::LightType::Point && light->isActiveAndEnabled())
            lights.push_back({light->transform()->position(), light->range(), light->radiance()});
    return lights;
}

// A light left out of a full cell's list would stop short at the cell's
// edge: a visible seam. Every spot of every shipped stage must be lit by
// every light that reaches it.
TEST(StageLighting, EveryShippedStageListsEveryLightWhereverItReaches) {
    const int stages = PoolMapStageLoader::GetStageCount();
    ASSERT_GT(stages, 0);
    for (int stageNo = 1; stageNo <= stages; ++stageNo) {
        const LogCapture capturedLog;
        engine::Engine eng;
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        auto map = PoolMapStageLoader::Load(stageNo);
        ASSERT_NE(map, nullptr) << "stage " << stageNo;
        PoolHallStage stage(static_cast<float>(map->cellSize));
        stage.Build(map);
        const std::vector<engine::PointLightData> lights = PointLights();
        EXPECT_GT(lights.size(), 4u) << "stage " << stageNo << " has its ceiling lights";
        engine::LightGrid grid;
        grid.Build(lights);
        EXPECT_EQ(grid.leftOut(), 0) << "stage " << stageNo;
    }
}

}  // namespace
