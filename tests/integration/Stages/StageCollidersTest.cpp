#include <algorithm>

#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Support/WorldFixture.h"
#include "engine/core/Lifecycle.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::BoxCollider;
using engine::Physics;

constexpr int kShippedStages = 10;

std::vector<engine::Collider*> At(const glm::vec3& point) {
    return Physics::OverlapSphere(point, 0.01f, ~0, engine::QueryTriggerInteraction::Collide);
}

glm::vec3 CentreOf(const BoxCollider* box) { return box->transform()->TransformPoint(box->center()); }

// The box colliders of the build that a query at their centre does not find.
int BoxesNotFoundWhereTheyAre(const std::vector<BoxCollider*>& boxes) {
    int missing = 0;
    for (BoxCollider* box : boxes) {
        const std::vector<engine::Collider*> found = At(CentreOf(box));
        if (std::find(found.begin(), found.end(), box) == found.end()) ++missing;
    }
    return missing;
}

// Every shipped stage built with the real templates: after the first step
// (its colliders put into the world all at once) each box is found where its
// transform puts it, and still is after the whole hall has been carried away.
class StageCollidersTest : public WorldTest {};

TEST_F(StageCollidersTest, EveryBoxOfEveryShippedStageIsFoundWhereItsTransformPutsIt) {
    engine::Resources::SetRoot("");
    for (int stage = 1; stage <= kShippedStages; ++stage) {
        auto map = PoolMapStageLoader::Load(stage);
        ASSERT_NE(map, nullptr) << "stage " << stage;
        engine::Random::InitState(stage);
        root->transform()->SetPosition(glm::vec3(0.0f));
        builder->ClearMap();
        builder->BuildMapFromData(map);
        eng.Step(0.02f);
        const std::vector<BoxCollider*> boxes = engine::FindObjectsOfType<BoxCollider>();
        ASSERT_GT(boxes.size(), 500u) << "stage " << stage;
        EXPECT_EQ(BoxesNotFoundWhereTheyAre(boxes), 0) << "stage " << stage << " as built";

        std::vector<glm::vec3> before;
        for (const BoxCollider* box : boxes) before.push_back(CentreOf(box));
        root->transform()->SetPosition({1000.0f, 0.0f, 0.0f});
        eng.Step(0.02f);
        EXPECT_EQ(BoxesNotFoundWhereTheyAre(boxes), 0) << "stage " << stage << " carried away";
        const int leftBehind = static_cast<int>(
            std::count_if(before.begin(), before.end(), [](const glm::vec3& p) { return !At(p).empty(); }));
        EXPECT_EQ(leftBehind, 0) << "stage " << stage;
    }
}

}  // namespace
