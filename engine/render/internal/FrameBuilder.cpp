/*
 * Culls the scene's batches against one camera and writes the draws and their matrices into a draw
 * list. Opaque batches first gather in a scratch list, which is sorted and copied out before the
 * transparent draws are appended. Stream draws refer to matrices by position, so commands may be
 * reordered freely but the stream may not. The scratch vectors are members that keep their
 * capacity between frames, so one builder cannot serve two builds at once.
 */
#include "engine/render/internal/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/internal/BoundsMath.h"
#include "engine/render/internal/RenderBatch.h"
#include "engine/render/internal/RenderScene.h"

namespace engine {
namespace {

// Clamping the eye to the box gives the box's nearest point, so an eye inside the box is at
// distance 0.
float DistanceToBox(const glm::vec3& eye, const Bounds& box) {
    return glm::distance(eye, glm::clamp(eye, box.min(), box.max()));
}

// On each axis the farthest face lies the centre's offset plus the half size away. With the eye at
// x = 0, a box centred at 10 with half size 1 reaches to 11.
float FarthestInBox(const glm::vec3& eye, const Bounds& box) {
    return glm::length(glm::abs(eye - box.center) + box.extents);
}

}  // namespace

void FrameBuilder::Build(const CameraView& view, const RenderScene& scene, bool instancing, DrawList& out) {
    out.Clear();
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum(view.viewProjection);
    for (const auto& [key, batch] : scene.batches()) {
        if (batch->material()->visibility() <= 0.0f) continue;
        if (batch->material()->isTransparent())
            AddTransparent(*batch, frustum, view.position);
        else if (instancing)
            AddInstanced(*batch, frustum, view.position, out);
        else
            AddObjects(*batch, frustum, view.position, out);
    }
    // Sorting across batches is what lets them interleave by depth. The render queue comes first,
    // so a far draw of a lower queue still precedes a near one of a higher queue.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
    });
    out.commands.insert(out.commands.end(), opaque_.begin(), opaque_.end());
    EmitTransparent(instancing, out);
}

// The binary exponent: no logarithm per instance.
int FrameBuilder::DepthBand(float distance) {
    // Below 4 the band is 0. From there frexp gives 1 for distances from 4 up to 8, 2 from 8 up to
    // 16, and so on, a distance on the border going to the deeper band.
    if (distance < kFirstBandDepth) return 0;
    int exponent = 0;
    std::frexp(distance / kFirstBandDepth, &exponent);
    return exponent;
}

// No deeper than a band: drawn in any order, it costs little more.
bool FrameBuilder::Shallow(float nearest, float farthest) {
    // A range from 5 to 10 passes and one from 5 to 11 does not. Near the eye the first band's end
    // is the limit, so 1 to 4 passes as well.
    return farthest <= std::max(nearest * 2.0f, kFirstBandDepth);
}

void FrameBuilder::AddInstanced(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye,
                                DrawList& out) {
    visible_.clear();
    // Starts empty; a count of 0 means that no chunk has been taken yet.
    ResidentRun run{{&batch, false, 0, 0, batch.material()->renderQueue(), 0.0f}, 0.0f};
    for (int c = 0; c < batch.chunkCount(); ++c) {
        const Bounds& box = batch.chunkBounds(c);
        const Frustum::Containment chunk = frustum.Classify(box);
        if (chunk == Frustum::Containment::Outside) continue;
        const float nearest = DistanceToBox(eye, box);
        const float farthest = FarthestInBox(eye, box);
        // Both conditions are needed: a chunk partly in view would draw hidden instances, and a
        // deep one would spoil the front-to-back order. Chunks failing either are split into
        // instances below.
        if (chunk == Frustum::Containment::Inside && Shallow(nearest, farthest)) {
            AddWholeChunk(batch, c, nearest, farthest, run);
            continue;
        }
        const int end = batch.chunkFirst(c) + batch.chunkSize(c);
        for (int slot = batch.chunkFirst(c); slot < end; ++slot) {
            const Bounds& instance = batch.instanceBounds(slot);
            // Instances of a chunk wholly in view need no test of their own.
            if (chunk == Frustum::Containment::Inside || frustum.Intersects(instance))
                visible_.push_back({slot, DistanceToBox(eye, instance)});
        }
    }
    // AddWholeChunk pushes a run only when the next one starts, so the last is still pending here.
    if (run.draw.count > 0) opaque_.push_back(run.draw);
    AddBandsFromStream(batch, out);
}

// Consecutive whole chunks make one draw while it stays shallow.
void FrameBuilder::AddWholeChunk(const RenderBatch& batch, int chunk, float nearest, float farthest,
                                 ResidentRun& run) {
    DrawCommand& draw = run.draw;
    const int first = batch.chunkFirst(chunk);
    const float joinedNearest = std::min(draw.depth, nearest);
    const float joinedFarthest = std::max(run.farthest, farthest);
    // A draw covers one unbroken range of slots, so a skipped or split chunk ends the run. The
    // depth limit is checked on the joined range, since two shallow chunks can be deep together.
    if (draw.count > 0 && draw.first + draw.count == first && Shallow(joinedNearest, joinedFarthest)) {
        draw.count += batch.chunkSize(chunk);
        draw.depth = joinedNearest;
        run.farthest = joinedFarthest;
        return;
    }
    if (draw.count > 0) opaque_.push_back(draw);
    draw.first = first;
    draw.count = batch.chunkSize(chunk);
    draw.depth = nearest;
    run.farthest = farthest;
}

// A band with only a few instances joins the nearer band before it: a
// draw of its own would cost more than the order gains.
void FrameBuilder::AddBandsFromStream(const RenderBatch& batch, DrawList& out) {
    std::sort(visible_.begin(), visible_.end(),
              [](const VisibleInstance& a, const VisibleInstance& b) { return a.depth < b.depth; });
    const int queue = batch.material()->renderQueue();
    DrawCommand* last = nullptr;
    for (size_t i = 0; i < visible_.size();) {
        const int band = DepthBand(visible_[i].depth);
        size_t end = i;
        while (end < visible_.size() && DepthBand(visible_[end].depth) == band) ++end;
        // The first band always opens a draw, however small. Bands of 20, 3 and 9 instances give
        // two draws, of 23 and 9.
        if (!last || end - i >= static_cast<size_t>(kFewestInBand)) {
            opaque_.push_back({&batch, true, static_cast<int>(out.stream.size()), 0, queue, visible_[i].depth});
            // The pointer stays valid because nothing is added to the list until the next draw
            // replaces it.
            last = &opaque_.back();
        }
        for (; i < end; ++i) out.stream.push_back(batch.matrices()[static_cast<size_t>(visible_[i].slot)]);
        // The matrices of a joined band follow directly on those of the draw, so counting from its
        // first one covers both.
        last->count = static_cast<int>(out.stream.size()) - last->first;
    }
}

void FrameBuilder::AddObjects(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye, DrawList& out) {
    const int queue = batch.material()->renderQueue();
    for (int slot = 0; slot < batch.count(); ++slot) {
        const Bounds& box = batch.instanceBounds(slot);
        if (!frustum.Intersects(box)) continue;
        // The stream's size is taken before the matrix is appended, which makes it that matrix's
        // index.
        opaque_.push_back({&batch, true, static_cast<int>(out.stream.size()), 1, queue, DistanceToBox(eye, box)});
        out.stream.push_back(batch.matrices()[static_cast<size_t>(slot)]);
    }
}

void FrameBuilder::AddTransparent(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye) {
    const int queue = batch.material()->renderQueue();
    for (int c = 0; c < batch.chunkCount(); ++c) {
        const Frustum::Containment chunk = frustum.Classify(batch.chunkBounds(c));
        if (chunk == Frustum::Containment::Outside) continue;
        const int end = batch.chunkFirst(c) + batch.chunkSize(c);
        for (int slot = batch.chunkFirst(c); slot < end; ++slot) {
            const Bounds& box = batch.instanceBounds(slot);
            if (chunk == Frustum::Containment::Intersects && !frustum.Intersects(box)) continue;
            // Transparent objects sort by the distance to their centre, not to the nearest point
            // of the box as opaque ones do.
            transparent_.push_back({&batch, slot, queue, glm::distance(eye, box.center)});
        }
    }
}

// Far to near; neighbours in that order that share a batch become one draw
// when merging.
void FrameBuilder::EmitTransparent(bool merge, DrawList& out) {
    // Items of the same queue and depth may come out in either order, as the sort is not stable.
    std::sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& a, const TransparentItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
    });
    for (const TransparentItem& item : transparent_) {
        DrawCommand* last = out.commands.empty() ? nullptr : &out.commands.back();
        // Only the latest command may grow, which keeps the blending order: sorted items of
        // batches A, A, B, A become three draws, of 2, 1 and 1 instances. A merged draw keeps the
        // depth of its farthest item.
        const bool joins = merge && last && last->fromStream && last->batch == item.batch &&
                           last->first + last->count == static_cast<int>(out.stream.size());
        if (joins)
            ++last->count;
        else
            out.commands.push_back({item.batch, true, static_cast<int>(out.stream.size()), 1, item.queue, item.depth});
        out.stream.push_back(item.batch->matrices()[static_cast<size_t>(item.slot)]);
    }
}

}  // namespace engine
