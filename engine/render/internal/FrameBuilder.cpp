#include "engine/render/internal/FrameBuilder.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/internal/BoundsMath.h"
#include "engine/render/internal/RenderBatch.h"
#include "engine/render/internal/RenderScene.h"

namespace engine {
namespace {

float DistanceToBox(const glm::vec3& eye, const Bounds& box) {
    return glm::distance(eye, glm::clamp(eye, box.min(), box.max()));
}

}  // namespace

void FrameBuilder::Build(const CameraView& view, const RenderScene& scene, bool instancing, DrawList& out) {
    out.Clear();
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum(view.viewProjection);
    for (const auto& [key, batch] : scene.batches()) {
        if (batch->material()->isTransparent())
            AddTransparent(*batch, frustum, view.position);
        else if (instancing)
            AddRuns(*batch, frustum, view.position);
        else
            AddObjects(*batch, frustum, view.position, out);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
    });
    out.commands.insert(out.commands.end(), opaque_.begin(), opaque_.end());
    EmitTransparent(instancing, out);
}

// Consecutive chunks that are not wholly outside make one draw.
void FrameBuilder::AddRuns(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye) {
    const int queue = batch.material()->renderQueue();
    DrawCommand run;
    Bounds runBox;
    auto close = [&] {
        if (run.count == 0) return;
        run.depth = DistanceToBox(eye, runBox);
        opaque_.push_back(run);
        run.count = 0;
    };
    for (int c = 0; c < batch.chunkCount(); ++c) {
        const Bounds& box = batch.chunkBounds(c);
        if (!frustum.Intersects(box)) {
            close();
            continue;
        }
        if (run.count == 0) {
            run = DrawCommand{&batch, false, batch.chunkFirst(c), 0, queue, 0.0f};
            runBox = box;
        } else {
            runBox = Encapsulate(runBox, box);
        }
        run.count += batch.chunkSize(c);
    }
    close();
}

void FrameBuilder::AddObjects(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye, DrawList& out) {
    const int queue = batch.material()->renderQueue();
    for (int slot = 0; slot < batch.count(); ++slot) {
        const Bounds& box = batch.instanceBounds(slot);
        if (!frustum.Intersects(box)) continue;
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
            transparent_.push_back({&batch, slot, queue, glm::distance(eye, box.center)});
        }
    }
}

// Far to near; neighbours in that order that share a batch become one draw
// when merging.
void FrameBuilder::EmitTransparent(bool merge, DrawList& out) {
    std::sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& a, const TransparentItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
    });
    for (const TransparentItem& item : transparent_) {
        DrawCommand* last = out.commands.empty() ? nullptr : &out.commands.back();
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
