#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Scenes/Common/SceneEssentials.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

const std::string kName = "fuzz/stage.json";

// The largest hall built here. Build time grows with the cells and with the
// slides' tubes (a ring of vertices per unit of length, one per side), and
// the fuzzer learns more from many small halls than from a few large ones.
// Every record kind, slide shape and level still fits in 32 x 32 cells, and
// a million ring sides are a hundred times a shipped stage's tubes. (The
// reader's limits allow twice that, which takes about a second to build.)
constexpr long kMaxCells = 32 * 32;
constexpr double kMaxTubeRingSides = 1 << 20;

// The game scene's build side, headless: physics, the generator and its
// builder with the real hall templates, made once for every run.
struct HeadlessHall {
    engine::Engine eng;
    PoolMapGenerator* generator = nullptr;

    HeadlessHall() {
        eng.AddModule(std::make_shared<engine::PhysicsModule>());
        generator = SceneEssentials::Generator();
    }
};

// Never destroyed: at exit the engine would outlive statics it uses.
HeadlessHall& Hall() {
    static HeadlessHall* hall = new HeadlessHall;
    return *hall;
}

double TubeRingSides(const PoolMapData& map) {
    double ringSides = 0.0;
    for (const SlideData& slide : map.slides) {
        double length = 0.0;
        for (size_t i = 1; i < slide.points.size(); ++i)
            length += glm::distance(glm::dvec3(slide.points[i]), glm::dvec3(slide.points[i - 1]));
        ringSides += length * slide.sides;
    }
    return ringSides;
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// A document the reader accepts is built as the game builds a stage: the
// previous hall cleared, every pass run, then a physics step, which gives
// the colliders (the slides' triangle meshes among them) their shapes.
std::string FuzzMapBuilder(std::string_view bytes) {
    FuzzRun::Begin();
    std::shared_ptr<PoolMapData> map = PoolMapDocument::FromJson(std::string(bytes), kName);
    if (!map) return FuzzRun::RefusalFault(kName);
    if (static_cast<long>(map->width) * map->height > kMaxCells || TubeRingSides(*map) > kMaxTubeRingSides) return {};
    HeadlessHall& hall = Hall();
    hall.generator->BuildFromMapData(std::move(map));
    hall.eng.Step(engine::Time::kFixedStep);
    const glm::vec3 start = hall.generator->builder->GetStartWorldPosition();
    hall.generator->ClearCurrentMap();
    hall.eng.Step(0.0f);  // frees what the clear destroyed
    if (!IsFinite(start)) return "the start position of a built hall is not finite";
    return {};
}
