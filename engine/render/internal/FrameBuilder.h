#pragma once

#include <vector>

#include "engine/render/internal/CameraView.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/Frustum.h"

namespace engine {

class RenderScene;

// Turns the scene's batches into one camera's draw list; either way only
// the objects whose boxes are in view are sent, opaque draws go front to
// back (fewer hidden pixels shaded) and transparent objects back to front
// (correct blending), each after their render queue.
//
// Object by object: one draw per visible renderer. Instanced: the opaque
// instances in view are grouped by their distance from the eye into depth
// bands, each twice as deep as the one before, and each batch draws once
// per band, nearest first, so that batches interleave by depth much as
// single objects would. Consecutive chunks wholly in view whose depth from
// nearest to farthest stays within a band's are drawn from the batch's own
// instance data; the other instances in view are copied into the frame's
// stream, sorted by distance.
class FrameBuilder {
public:
    static constexpr float kFirstBandDepth = 4.0f;  // where the nearest band ends
    // A band with fewer instances of a batch joins the nearer one before it.
    static constexpr int kFewestInBand = 8;

    void Build(const CameraView& view, const RenderScene& scene, bool instancing, DrawList& out);

private:
    struct TransparentItem {
        const RenderBatch* batch;
        int slot;
        int queue;
        float depth;
    };
    struct VisibleInstance {
        int slot;
        float depth;
    };
    struct ResidentRun {
        DrawCommand draw;  // its depth: the nearest
        float farthest;
    };

    void AddInstanced(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye, DrawList& out);
    static int DepthBand(float distance);
    static bool Shallow(float nearest, float farthest);
    void AddWholeChunk(const RenderBatch& batch, int chunk, float nearest, float farthest, ResidentRun& run);
    void AddBandsFromStream(const RenderBatch& batch, DrawList& out);
    void AddObjects(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye, DrawList& out);
    void AddTransparent(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye);
    void EmitTransparent(bool merge, DrawList& out);

    std::vector<DrawCommand> opaque_;
    std::vector<TransparentItem> transparent_;
    std::vector<VisibleInstance> visible_;
};

}  // namespace engine
