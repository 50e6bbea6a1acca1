#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Generation/SlideRules.h"
#include "Scripts/Generation/StageRules.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "Scripts/Player/CharacterInputs.h"
#include "GameStage.h"
#include "Support/CameraClearance.h"
#include "Support/PathWalker.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraProximityFade.h"

namespace {

struct SlideCase {
    int stage;
    int slide;
};

// Every slide of every shipped stage, read from the documents.
std::vector<SlideCase> ShippedSlides() {
    std::vector<SlideCase> cases;
    for (int stage = 1; stage <= PoolMapStageLoader::GetStageCount(); ++stage)
        if (const auto map = PoolMapStageLoader::Load(stage))
            for (int k = 0; k < static_cast<int>(map->slides.size()); ++k) cases.push_back({stage, k});
    return cases;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
float Across(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

glm::vec3 Middle(const HallGeometry& hall, glm::ivec2 cell) {
    const float cs = hall.cellSize();
    return {(static_cast<float>(cell.x) + 0.5f) * cs, hall.FloorTop(cell), (static_cast<float>(cell.y) + 0.5f) * cs};
}

// The dry floor that a stair in the water rises to, if the cell is such a stair.
std::optional<glm::ivec2> DryLandingOf(const HallGeometry& hall, glm::ivec2 cell) {
    const glm::ivec2 rises[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const int shape = hall.map().shapeMap[static_cast<size_t>(cell.x + cell.y * hall.map().width)];
    if (!hall.InWater(cell) || hall.Tile(cell) != TileType::Floor || shape < 1 || shape > 4) return std::nullopt;
    const glm::ivec2 dry = cell + rises[shape - 1];
    if (!hall.InGrid(dry) || hall.InWater(dry) || hall.Tile(dry) != TileType::Floor) return std::nullopt;
    return dry;
}

// Whether the player's body, knees to head, passes from one point to the
// other over the floor of the first.
bool Passes(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 span = Flat(to - from);
    const float length = glm::length(span);
    if (length < 1e-3f) return true;
    for (const float height : {0.8f, 1.8f}) {
        engine::RaycastHit hit;
        if (engine::Physics::SphereCast(from + glm::vec3(0.0f, height, 0.0f), 0.4f, span / length, length,
                                        PlayerTemplate::kGroundLayers, hit, engine::QueryTriggerInteraction::Ignore))
            return false;
    }
    return true;
}

// The height of the highest surface within `depth` below the point, if any.
std::optional<float> SurfaceBelow(glm::vec3 point, float depth) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(point, {0.0f, -1.0f, 0.0f}, depth, PlayerTemplate::kGroundLayers, hit,
                                  engine::QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return hit.point.y;
}

// Cells from where the player stands in the water to a stair out of it and
// the dry floor at its top, through pool cells of the same level that the
// body passes between; empty when there is none.
std::vector<glm::ivec2> WayOutOfTheWater(const HallGeometry& hall, glm::vec3 feet) {
    const glm::ivec2 start = hall.CellOf(feet);
    const int level = hall.Level(start);
    const auto comparer = [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::map<glm::ivec2, glm::ivec2, decltype(comparer)> parent(comparer);
    parent[start] = start;
    std::deque<glm::ivec2> queue{start};
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        if (const std::optional<glm::ivec2> dry = DryLandingOf(hall, cell)) {
            std::vector<glm::ivec2> path{*dry};
            for (glm::ivec2 c = cell; c != start; c = parent.at(c)) path.push_back(c);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 next = cell + step;
            if (!hall.InGrid(next) || parent.count(next) || !hall.InWater(next) || hall.Level(next) != level) continue;
            const bool stair = DryLandingOf(hall, next).has_value();
            if (hall.Tile(next) != TileType::PoolFloor && !stair) continue;
            // The stair's own ramp stands in the way of the body check; climbing it is the walk's to show.
            const glm::vec3 from = cell == start ? feet : Middle(hall, cell);
            if (!stair && !Passes(from, Middle(hall, next))) continue;
            parent[next] = cell;
            queue.push_back(next);
        }
    }
    return {};
}

// One slide of a shipped stage in the real game scene: the player climbs the
// spiral stair from the pool floor to the slide's island, walks on the
// island to its start, presses E, rides to the end (the view blending back
// to the follow camera without entering the level), walks away from it and,
// when the ride ends in water, walks out of the water.
class StageSlideTest : public ::testing::TestWithParam<SlideCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.Load());
        player = stage.builder().playerObject.get();
        controller = player->GetComponent<ThirdPersonController>();
        inputs = player->GetComponent<CharacterInputs>();
        ASSERT_TRUE(controller && inputs);
    }

    glm::vec3 Feet() const { return player->transform()->position(); }

    void PlaceAt(glm::vec3 feet) {
        auto* capsule = player->GetComponent<engine::CharacterController>();
        capsule->SetEnabled(false);
        player->transform()->SetPosition(feet);
        capsule->SetEnabled(true);
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / GameStage::kFrame); ++i) stage.eng.Step(GameStage::kFrame);
    }

    // Steers for target's horizontal position until done() or the time runs out.
    bool WalkToward(glm::vec3 target, const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / GameStage::kFrame); ++i) {
            if (done()) break;
            Stick(target - Feet());
            stage.eng.Step(GameStage::kFrame);
        }
        inputs->move = glm::vec2(0.0f);
        return done();
    }

    // Whether the main camera's near plane stays out of the level and
    // nothing of it hides the player; the first faults are reported.
    void CheckTheView(const std::string& when) {
        const engine::GameObject* eye = engine::GameObject::FindWithTag("MainCamera");
        const engine::Transform* followObject = player->transform()->Find(PlayerTemplate::kFollowCamera);
        const auto* follow = followObject->gameObject()->GetComponent<engine::VirtualCamera>();
        const std::string fault = ViewFault(eye->transform()->position(), follow->follow()->position(),
                                            NearPlaneReach(follow->lens()), PlayerTemplate::kCameraObstacleLayers);
        if (!fault.empty() && viewFaults++ < 3) ADD_FAILURE() << when << ": " << fault;
    }

    // Runs frames, checking the view on each; returns on how many of them
    // the brain blended between cameras.
    int RunWatchingTheView(float seconds, const std::string& when) {
        const auto* brain = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::CameraBrain>();
        int blended = 0;
        for (int i = 0; i < static_cast<int>(seconds / GameStage::kFrame); ++i) {
            stage.eng.Step(GameStage::kFrame);
            blended += brain->IsBlending();
            CheckTheView(when + ", frame " + std::to_string(i + 1));
        }
        return blended;
    }

    void PressE() {
        engine::InputSystem::SimulateKey(engine::KeyCode::E, true);
        engine::InputSystem::SimulateKey(engine::KeyCode::E, false);
        stage.eng.Step(GameStage::kFrame);
    }

    // From the floor the spiral stair rises from, on foot around its post up
    // to its landing; false when the ramp cannot be found or climbed.
    bool ClimbSpiral(const HallGeometry& hall, const StairSpiralData& stair) {
        const glm::vec3 post = Middle(hall, SlideRules::PostCell(stair));
        const float top = static_cast<float>(stair.endLevel) * hall.cellSize();
        constexpr float kRadius = 1.25f;
        const auto around = [&](float heading) {
            return post + kRadius * glm::vec3(std::sin(heading), 0.0f, std::cos(heading));
        };
        // Where the ramp comes up out of the floor, and which way it climbs.
        float foot = 0.0f, footHeight = std::numeric_limits<float>::max();
        for (int degree = 0; degree < 360; ++degree) {
            const float heading = glm::radians(static_cast<float>(degree));
            const std::optional<float> h = SurfaceBelow(around(heading) + glm::vec3(0.0f, 0.8f, 0.0f), 0.8f);
            if (h && *h > post.y + 0.05f && *h < footHeight) foot = heading, footHeight = *h;
        }
        if (footHeight > post.y + 0.8f) return false;
        const float step = glm::radians(15.0f);
        const float up = SurfaceBelow(around(foot + step) + glm::vec3(0.0f, 2.0f, 0.0f), 2.0f).value_or(post.y);
        const float down = SurfaceBelow(around(foot - step) + glm::vec3(0.0f, 2.0f, 0.0f), 2.0f).value_or(post.y);
        const float turn = up > down ? 1.0f : -1.0f;
        PlaceAt(around(foot - turn * step) + glm::vec3(0.0f, 0.1f, 0.0f));
        Run(0.5f);
        const int frames = static_cast<int>(60.0f / GameStage::kFrame);
        for (int i = 0; i < frames && Feet().y < top - 0.2f; ++i) {
            const glm::vec3 offset = Flat(Feet() - post);
            const float heading = std::atan2(offset.x, offset.z);
            const glm::vec3 tangent = turn * glm::vec3(std::cos(heading), 0.0f, -std::sin(heading));
            const glm::vec3 outward = glm::vec3(std::sin(heading), 0.0f, std::cos(heading));
            Stick(tangent + outward * (kRadius - glm::length(offset)));
            stage.eng.Step(GameStage::kFrame);
        }
        inputs->move = glm::vec2(0.0f);
        const glm::vec3 landing = Middle(hall, stair.cell);
        WalkToward(landing, [&] { return Across(Feet(), landing) < 0.5f; }, 6.0f);
        return std::fabs(Feet().y - top) < 0.2f;
    }

    void Stick(glm::vec3 direction) {
        engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
        const float yaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
        inputs->move = glm::length(Flat(direction)) > 1e-3f ? PathWalker::StickToward(direction, yaw) : glm::vec2(0.0f);
    }

    bool Lists(const Slider* slider) const {
        return std::any_of(controller->nearbySliders.begin(), controller->nearbySliders.end(),
                           [slider](const engine::Ref<Slider>& s) { return s.get() == slider; });
    }

    Slider* BuiltSlider(const SlideData& data) const {
        for (Slider* s : stage.builder().buildRoot->gameObject()->GetComponentsInChildren<Slider>())
            if (s->slideData.get() == &data) return s;
        return nullptr;
    }

    GameStage stage{GetParam().stage};
    engine::GameObject* player = nullptr;
    ThirdPersonController* controller = nullptr;
    CharacterInputs* inputs = nullptr;
    int viewFaults = 0;
};

TEST_P(StageSlideTest, RideFromTheIslandEndsWhereThePlayerWalksAwayAndOutOfTheWater) {
    const PoolMapData& map = *stage.builder().mapData;
    const int k = GetParam().slide;
    const SlideData& slide = map.slides[static_cast<size_t>(k)];
    const IslandData& island = map.islands[static_cast<size_t>(k)];
    Slider* slider = BuiltSlider(slide);
    ASSERT_NE(slider, nullptr);
    const HallGeometry hall(map);
    const float islandFloor = static_cast<float>(island.level) * hall.cellSize();
    const glm::vec3 first = slide.points.front();

    // Up the stair, over the island to its cell farthest behind the start,
    // then just behind the tube's open end, then into the start trigger.
    const glm::vec3 heading = glm::normalize(Flat(slide.points[1] - first));
    const auto behind = [&](glm::ivec2 cell) { return glm::dot(Flat(Middle(hall, cell) - first), heading); };
    glm::ivec2 back = island.cell;
    for (int i = 0; i < island.sizeX; ++i)
        for (int j = 0; j < island.sizeY; ++j) {
            const glm::ivec2 cell = island.cell + glm::ivec2(i, j);
            if (behind(cell) < behind(back) - 1e-3f ||
                (behind(cell) < behind(back) + 1e-3f && Across(Middle(hall, cell), first) > Across(Middle(hall, back), first)))
                back = cell;
        }
    ASSERT_TRUE(ClimbSpiral(hall, map.stairspirals[static_cast<size_t>(k)]))
        << "climbed the spiral stair from the pool floor, stands at " << Feet().y;
    const glm::vec3 backMiddle = Middle(hall, back);
    WalkToward(backMiddle, [&] { return Across(Feet(), backMiddle) < 0.5f; }, 6.0f);
    ASSERT_NEAR(Feet().y, islandFloor, 0.1f) << "stands on its island";
    ASSERT_FALSE(Lists(slider)) << "the island's back lies outside the start trigger";
    const float cs = hall.cellSize();
    const glm::vec3 islandLo(static_cast<float>(island.cell.x) * cs + 0.5f, 0.0f, static_cast<float>(island.cell.y) * cs + 0.5f);
    const glm::vec3 islandHi = islandLo + glm::vec3(static_cast<float>(island.sizeX) * cs - 1.0f, 0.0f,
                                                    static_cast<float>(island.sizeY) * cs - 1.0f);
    const glm::vec3 spot = glm::clamp(first - heading * 1.0f, islandLo, islandHi);
    WalkToward(spot, [&] { return Lists(slider) || Across(Feet(), spot) < 0.3f; }, 6.0f);
    ASSERT_TRUE(WalkToward(first, [&] { return Lists(slider); }, 4.0f)) << "walking on the island reaches the start";
    EXPECT_NEAR(Feet().y, islandFloor, 0.1f) << "walked on the island";

    PressE();
    ASSERT_EQ(controller->playerState, ThirdPersonController::PlayerState::Sliding);
    // Rides take a fifth of a second a point at the controller's speed; a
    // minute covers any. The ride camera, once blended to, stays clear of
    // the rider, who is drawn whole.
    const auto* brain = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::CameraBrain>();
    const auto* fade = player->GetComponent<engine::CameraProximityFade>();
    ASSERT_NE(fade, nullptr);
    bool ended = false;
    int riderFaded = 0;
    for (int i = 0; i < static_cast<int>(60.0f / GameStage::kFrame) && !ended; ++i) {
        stage.eng.Step(GameStage::kFrame);
        ended = controller->playerState == ThirdPersonController::PlayerState::Normal;
        riderFaded += !ended && !brain->IsBlending() && fade->visibility() < 1.0f;
    }
    ASSERT_TRUE(ended) << "the ride ended";
    EXPECT_EQ(riderFaded, 0) << "frames of the ride with the rider faded";
    // The frame that ended the ride began the blend back to the follow camera.
    CheckTheView("the ride's last frame");
    EXPECT_GT(RunWatchingTheView(1.5f, "after the ride"), 0) << "the view blended back to the follow camera";
    const glm::vec3 landed = Feet();
    const glm::ivec2 endCell = hall.CellOf(landed);
    ASSERT_TRUE(hall.InGrid(endCell));
    EXPECT_NEAR(landed.y, hall.FloorTop(endCell), 0.15f) << "landed on the floor under the ride's end";
    EXPECT_LT(Across(landed, slide.points.back()), 2.0f);

    // Away from the end along its last stretch.
    const glm::vec3 along = glm::normalize(Flat(slide.points.back() - slide.points[slide.points.size() - 2]));
    WalkToward(landed + along * 3.0f, [&] { return Across(Feet(), landed) >= 2.0f; }, 5.0f);
    EXPECT_GE(Across(Feet(), landed), 2.0f) << "walks at least 2 units away from the ride's end";
    EXPECT_GE(Feet().y, hall.FloorTop(hall.CellOf(Feet())) - 0.1f);
    EXPECT_FALSE(Lists(slider)) << "the slide's trigger was left behind";

    if (!hall.InWater(hall.CellOf(Feet()))) return;
    const std::vector<glm::ivec2> way = WayOutOfTheWater(hall, Feet());
    ASSERT_FALSE(way.empty()) << "a stair out of the water lies within reach";
    for (const glm::ivec2 cell : way) {
        const glm::vec3 target = Middle(hall, cell);
        WalkToward(target, [&] { return Across(Feet(), target) < 0.5f; }, 6.0f);
    }
    const glm::ivec2 dry = way.back();
    EXPECT_LT(Across(Feet(), Middle(hall, dry)), 0.8f) << "reached the dry floor at (" << dry.x << ", " << dry.y << ")";
    // A stair leading on from the dry cell may already be underfoot.
    EXPECT_GE(Feet().y, hall.FloorTop(dry) - 0.1f) << "stands out of the water";
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedSlides, StageSlideTest, ::testing::ValuesIn(ShippedSlides()),
                         [](const ::testing::TestParamInfo<SlideCase>& info) {
                             char name[32];
                             std::snprintf(name, sizeof name, "Stage%02dSlide%d", info.param.stage, info.param.slide);
                             return std::string(name);
                         });

// Each shipped stage as the game scene built it keeps every stage rule.
class StageRulesTest : public ::testing::TestWithParam<int> {
protected:
    GameStage stage{GetParam()};
};

TEST_P(StageRulesTest, TheBuiltStageKeepsEveryStageRule) {
    ASSERT_TRUE(stage.Load());
    for (const RuleBreak& b : StageRules::Check(*stage.builder().mapData)) ADD_FAILURE() << b.rule << ": " << b.where;
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StageRulesTest, ::testing::Range(1, PoolMapStageLoader::GetStageCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Stage%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
