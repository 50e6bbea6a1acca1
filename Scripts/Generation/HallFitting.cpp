/*
 * Makes three separate corrections to a map in place: panels appended to the ceiling dividers,
 * large-pool slides rebuilt through LargePoolFitter, and a stair wherever a ride leaves its rider
 * in water without a way out. The exit pass works from the paths in data.slides, so the slides
 * must have their final form before it runs. Refitting them afterwards would leave exits chosen
 * for the old paths.
 */
#include "Scripts/Generation/HallFitting.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Generation/CeilingSteps.h"
#include "Scripts/Generation/LargePoolFitter.h"
#include "Scripts/Generation/PoolExits.h"
#include "Scripts/Generation/SlideRules.h"
#include "engine/core/Log.h"

namespace {

// The large pool whose partition holds the slide's start, named for the log.
std::string PoolOf(const PoolMapData& data, const SlideData& slide) {
    const HallGeometry hall(data);
    const glm::ivec2 start = hall.CellOf(slide.points.front());
    for (const auto& leaf : data.bspNodeList) {
        const engine::RectInt& r = leaf->rect;
        // Half-open bounds: a rectangle at x 4 with width 3 holds cells 4 to 6, so a start on a
        // shared border belongs to one partition.
        if (start.x >= r.x && start.y >= r.y && start.x < r.xMax() && start.y < r.yMax())
            return fmt::format("Large pool {} at ({}, {})", leaf->nodeNo, r.x, r.y);
    }
    return "A pool";
}

}  // namespace

void HallFitting::CloseCeilingSteps(PoolMapData& data) {
    const HallGeometry hall(data);
    for (const CeilingSteps::Step& step : CeilingSteps::Open(hall, data.ceilingDividers))
        for (const CeilingDividerData& panel : CeilingSteps::Panels(step, hall.cellSize()))
            data.ceilingDividers.push_back(panel);
}

void HallFitting::FitLargePoolSlides(PoolMapData& data) {
    LargePoolFitter::Fit(data);
}

void HallFitting::AddPoolExits(PoolMapData& data) {
    const PoolExits exits(data);
    const HallGeometry hall(data);
    for (const SlideData& slide : data.slides) {
        // PoolOf reads the first point, so a slide without points must not get past here.
        if (slide.points.size() < 2) continue;
        const glm::vec3 standing = SlideRules::WalkAwayPoint(slide);
        const glm::ivec2 cell = hall.CellOf(standing);
        // The grid test comes first, so a ride ending outside the hall is dropped before its cell
        // is looked up.
        if (!hall.InGrid(cell) || !hall.InWater(cell) || exits.HasWayOut(standing)) continue;
        if (const std::optional<glm::ivec2> exit = exits.BestExitCell(standing)) {
            exits.MakeExit(data, *exit);
            engine::Debug::Log(fmt::format("{}: a stair out of the water at ({}, {})", PoolOf(data, slide), exit->x,
                                           exit->y));
        } else {
            engine::Debug::LogWarning(fmt::format("{}: no way out of the water where {} ends", PoolOf(data, slide),
                                                  slide.slideName));
        }
    }
}
