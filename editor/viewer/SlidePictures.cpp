/*
 * Works out a camera pose that frames one large pool with its slides, and puts a player on a
 * chosen slide. PoolView needs only the map data, so it can run before anything is built, while
 * StartRide searches the objects the builder has made. Neither keeps any state, and an index
 * outside its list gives an empty result or false.
 */
#include "editor/viewer/SlidePictures.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Generation/LargePoolPieces.h"
#include "Scripts/MapModel/RoomType.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Below the ceiling, out of the ceiling lights.
constexpr float kBelowCeiling = 1.5f;

// Half-open on both axes: a cell at xMax or yMax is outside, so rects that share an edge never
// both claim it.
bool Holds(const engine::RectInt& rect, glm::ivec2 cell) {
    return cell.x >= rect.x && cell.y >= rect.y && cell.x < rect.xMax() && cell.y < rect.yMax();
}

}  // namespace

std::optional<SlidePictures::Pose> SlidePictures::PoolView(const PoolMapData& map, int index) {
    std::vector<const BSPNode*> pools;
    // The index counts large pools alone: with leaves small, large, large, index 1 is the third
    // leaf.
    for (const auto& leaf : map.bspNodeList)
        if (leaf && leaf->roomType == RoomType::LargePool) pools.push_back(leaf.get());
    if (index < 0 || index >= static_cast<int>(pools.size())) return std::nullopt;
    const BSPNode& pool = *pools[static_cast<size_t>(index)];
    const HallGeometry hall(map);
    const engine::RectInt area = LargePoolPieces::Area(pool);
    const float cs = hall.cellSize();

    // What to frame: the slides that start over this pool, else its water.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const SlideData& slide : map.slides) {
        // The first point decides which pool a slide belongs to. Its later points may leave the
        // rect and still widen the box.
        if (slide.points.empty() || !Holds(pool.rect, hall.CellOf(slide.points.front()))) continue;
        for (const glm::vec3& p : slide.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    const glm::vec3 areaLo(static_cast<float>(area.x) * cs, 0.0f, static_cast<float>(area.y) * cs);
    const glm::vec3 areaHi(static_cast<float>(area.xMax()) * cs, 0.0f, static_cast<float>(area.yMax()) * cs);
    // The corners start at opposite float extremes, so lo stays above hi when no slide was found;
    // the water at height 0 is framed then.
    if (lo.x > hi.x) lo = areaLo, hi = areaHi;
    const glm::vec3 middle = (lo + hi) * 0.5f;

    // The slides head along the pool's long side and wind toward its far end.
    const bool alongX = area.width > area.height;
    const glm::ivec2 centreCell((area.x + area.xMax()) / 2, (area.y + area.yMax()) / 2);
    const float top = hall.CeilingHeight(centreCell) - kBelowCeiling;
    const float back = 0.25f * cs;
    // The eye sits a quarter cell inside the high edge: with cells of 4 and an area ending at cell
    // 10, that is 40 - 1 = 39. A square area is viewed along z.
    const glm::vec3 eye = alongX ? glm::vec3(areaHi.x - back, top, middle.z) : glm::vec3(middle.x, top, areaHi.z - back);
    // Aimed low, so that the whole helix and the water under it show.
    return Pose{eye, {middle.x, lo.y, middle.z}};
}

bool SlidePictures::StartRide(const PoolMapBuilder& builder, engine::GameObject& player, int index) {
    auto* controller = player.GetComponent<ThirdPersonController>();
    if (!controller || !builder.buildRoot || !builder.mapData || index < 0 ||
        index >= static_cast<int>(builder.mapData->slides.size()))
        return false;
    const SlideData* wanted = &builder.mapData->slides[static_cast<size_t>(index)];
    for (Slider* slider : builder.buildRoot->gameObject()->GetComponentsInChildren<Slider>()) {
        // Matched by address, not by content, so a Slider has to point at the very element held in
        // the map's slides.
        if (slider->slideData.get() != wanted) continue;
        controller->StartSlide(slider);
        return true;
    }
    return false;
}
