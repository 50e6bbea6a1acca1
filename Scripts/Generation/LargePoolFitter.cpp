/*
 * Rebuilds the slides of each large pool against the finished hall, trying a fixed list of forms
 * until one breaks no rule. Fit walks the leaves in order and hands each large pool to ChooseForm,
 * which builds candidates with Make and tests them with AllFit. Accepted pieces collect in one
 * list that later pools are tested against, so an earlier pool has first claim on space. The map's
 * own lists are replaced only after the last pool, because the old slides supply the names.
 */
#include "Scripts/Generation/LargePoolFitter.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Scripts/Generation/SlideRules.h"
#include "Scripts/MapModel/RoomType.h"
#include "engine/core/Log.h"

namespace {

using Piece = LargePoolFitter::Piece;
using Form = LargePoolFitter::Form;

// The set holds pointers into the piece, so the piece must outlive it and its vector must not grow
// meanwhile.
SlideRules::Set SetOf(const Piece& piece) {
    return {&piece.slide, &piece.island, &piece.stair, piece.slide.slideName};
}

// Fits and Clear yield something that tests true when a rule is broken, hence the return of false
// on a hit. Candidates are tested against the hall, each other and the pieces of earlier pools;
// the placed pieces are not tested among themselves again.
bool AllFit(const HallGeometry& hall, const std::vector<Piece>& placed, const std::vector<Piece>& candidates) {
    const float cs = hall.cellSize();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SlideRules::Set set = SetOf(candidates[i]);
        if (SlideRules::Fits(hall, set)) return false;
        // Starting at i + 1 compares each pair once and keeps a piece from being tested against
        // itself.
        for (size_t j = i + 1; j < candidates.size(); ++j)
            if (SlideRules::Clear(set, SetOf(candidates[j]), cs)) return false;
        for (const Piece& other : placed)
            if (SlideRules::Clear(set, SetOf(other), cs)) return false;
    }
    return true;
}

std::string PoolText(const BSPNode& pool) {
    return fmt::format("Large pool {} at ({}, {})", pool.nodeNo, pool.rect.x, pool.rect.y);
}

std::string FormText(Form form) {
    // Exact float comparison works because the radii in Forms are literals and the full one equals
    // kRadius. Radius 6 with the flip gives "wound the other way and narrowed to a radius of 6".
    const bool narrowed = form.radius != LargePoolPieces::kRadius;
    if (!form.flipped && !narrowed) return "as made";
    std::string text = form.flipped ? "wound the other way" : "";
    if (form.flipped && narrowed) text += " and ";
    if (narrowed) text += fmt::format("narrowed to a radius of {:g}", form.radius);
    return text;
}

// A slide of the pool's own to take the name from; a plain one when the pool has none.
SlideData NamedSlide(const std::vector<SlideData>& slides, size_t index) {
    if (index < slides.size()) return slides[index];
    SlideData slide;
    slide.slideName = fmt::format("LoopRampSlide_{}", index);
    return slide;
}

// The pieces of the first form, two slides if they fit, else one, else none.
std::vector<Piece> ChooseForm(const HallGeometry& hall, const BSPNode& pool, const std::vector<Piece>& placed,
                              const SlideData named[2]) {
    const engine::RectInt area = LargePoolPieces::Area(pool);
    const int level = LargePoolFitter::PoolLevel(hall, area, pool.level);
    const LargePoolPieces::SlideFrame frame = LargePoolPieces::Frame(area, hall.map().cellSize, level);
    const std::vector<Form>& forms = LargePoolFitter::Forms();
    for (size_t f = 0; f < forms.size(); ++f) {
        // Both slides of a pair share one form, so a form is rejected as soon as either slide
        // breaks a rule.
        std::vector<Piece> pair{LargePoolFitter::Make(hall, frame, 0, forms[f], named[0]),
                                LargePoolFitter::Make(hall, frame, 1, forms[f], named[1])};
        if (!AllFit(hall, placed, pair)) continue;
        // Index 0 is the form as made and passes without a warning, so it must stay first in
        // Forms.
        if (f > 0)
            engine::Debug::LogWarning(fmt::format("{}: its loop slides do not fit as made; they are {}",
                                                  PoolText(pool), FormText(forms[f])));
        return pair;
    }
    // Slide 0 goes through all the forms before slide 1 is tried, so a narrowed slide 0 wins over
    // a full-size slide 1.
    for (int k = 0; k < 2; ++k) {
        for (const Form form : forms) {
            std::vector<Piece> one{LargePoolFitter::Make(hall, frame, k, form, named[k])};
            if (!AllFit(hall, placed, one)) continue;
            engine::Debug::LogWarning(fmt::format("{}: only one loop slide fits, starting at ({:.1f}, {:.1f}), {}",
                                                  PoolText(pool), one[0].slide.points.front().x,
                                                  one[0].slide.points.front().z, FormText(form)));
            return one;
        }
    }
    engine::Debug::LogWarning(PoolText(pool) + ": no loop slide fits; the pool has none");
    return {};
}

}  // namespace

const std::vector<LargePoolFitter::Form>& LargePoolFitter::Forms() {
    // Ordered by preference: at each radius the flip is tried before the helix gets narrower, so
    // size is given up last.
    static const std::vector<Form> forms = {{8.0f, false}, {8.0f, true}, {6.0f, false},
                                            {6.0f, true},  {4.0f, false}, {4.0f, true}};
    return forms;
}

void LargePoolFitter::Fit(PoolMapData& map) {
    const HallGeometry hall(map);
    std::vector<Piece> placed;
    size_t made = 0;
    for (const auto& leaf : map.bspNodeList) {
        if (!leaf || leaf->roomType != RoomType::LargePool) continue;
        const SlideData named[2] = {NamedSlide(map.slides, made), NamedSlide(map.slides, made + 1)};
        // Names go by position, two per large pool in leaf order, and the count advances even when
        // a pool ends up with one slide or none. The second large pool therefore takes slides 2
        // and 3 whatever the first one kept.
        made += 2;
        for (Piece& piece : ChooseForm(hall, *leaf, placed, named)) placed.push_back(std::move(piece));
    }
    // Cleared only now, since NamedSlide reads the old slides throughout the loop above.
    map.slides.clear();
    map.islands.clear();
    map.stairspirals.clear();
    // One entry goes into each list per piece, so slide i, island i and stair i belong together.
    for (Piece& piece : placed) {
        map.slides.push_back(std::move(piece.slide));
        map.islands.push_back(piece.island);
        map.stairspirals.push_back(piece.stair);
    }
}

LargePoolFitter::Piece LargePoolFitter::Make(const HallGeometry& hall, const LargePoolPieces::SlideFrame& frame, int k,
                                             Form form, const SlideData& named) {
    Piece piece;
    piece.slide = named;
    // Negating the side reverses the winding and also moves the helix to the other side of the
    // entry line. In a pool lying along x, with radius 8, the two centres go from 2 units either
    // side of the midline to 18.
    const float side = form.flipped ? -frame.side[k] : frame.side[k];
    piece.slide.points = LargePoolPieces::LoopRamp(frame.start[k], frame.axis, form.radius, LargePoolPieces::kDrop,
                                                   LargePoolPieces::kTurns, LargePoolPieces::kSegments,
                                                   LargePoolPieces::kEntry, LargePoolPieces::kExit, side);
    piece.slide.knots = piece.slide.points;
    piece.slide.materialIndex = k;
    piece.slide.radius = LargePoolPieces::kTubeRadius;
    piece.slide.sides = LargePoolPieces::kTubeSides;
    piece.slide.type = SlideType::Spiral;
    // The order matters: the island is derived from the new path and level, and the stair from the
    // island.
    piece.island = IslandOver(hall, piece.slide);
    piece.stair = StairUp(hall, piece.island);
    return piece;
}

IslandData LargePoolFitter::IslandOver(const HallGeometry& hall, const SlideData& slide) {
    const int cs = hall.map().cellSize;
    const IslandData island = LargePoolPieces::IslandFor(slide, cs);
    // Rounding to the nearest anchor can put the island a cell beside the start.
    const glm::ivec2 start = hall.CellOf(slide.points.front());
    // Suppose the slide travels west and starts in cell 7, but rounds to 8: the island covers 8
    // and 9 and misses the start. Building it around cell 7 gives 7 and 8. Travelling east, the
    // rounded island already covers 7 and 8 and is kept.
    const bool holdsStart = start.x >= island.cell.x && start.y >= island.cell.y &&
                            start.x < island.cell.x + island.sizeX && start.y < island.cell.y + island.sizeY;
    return holdsStart ? island : LargePoolPieces::IslandAround(slide, cs, start);
}

StairSpiralData LargePoolFitter::StairUp(const HallGeometry& hall, const IslandData& island) {
    StairSpiralData stair = LargePoolPieces::StairFor(island);
    // The floor is read at the stair's post, not at the island or the pool's middle. Rounding down
    // matters for shallow floors: a top at -1 with cells of 4 gives -0.25 and so level -1, where
    // truncation would leave the foot at 0.
    const glm::ivec2 post = SlideRules::PostCell(stair);
    // A foot at level 0 above a sunken pool floor could not be stepped on.
    if (hall.InGrid(post) && hall.FloorTop(post) < 0.0f)
        stair.startLevel = static_cast<int>(std::floor(hall.FloorTop(post) / hall.cellSize()));
    return stair;
}

int LargePoolFitter::PoolLevel(const HallGeometry& hall, const engine::RectInt& area, int fallback) {
    // Empty until the first floor cell is seen, so that sunken pools work: levels -2 and -1 give
    // -1, where a maximum started at 0 would give 0. Walls and cells off the grid do not count,
    // and the fallback is used when no other cell is found.
    std::optional<int> level;
    for (int x = area.x; x < area.xMax(); ++x) {
        for (int z = area.y; z < area.yMax(); ++z) {
            const glm::ivec2 cell(x, z);
            if (!hall.InGrid(cell) || hall.IsWall(cell)) continue;
            level = std::max(level.value_or(hall.Level(cell)), hall.Level(cell));
        }
    }
    return level.value_or(fallback);
}
