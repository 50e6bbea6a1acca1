#pragma once

#include <vector>

#include "engine/render/internal/CameraView.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/Frustum.h"

namespace engine {

class RenderScene;

// Turns the scene's batches into one camera's draw list. Instanced: each
// visible run of a batch's chunks is one draw from the batch's own instance
// data. Object by object: one draw per visible renderer. Either way opaque
// draws go front to back (fewer hidden pixels shaded) and transparent
// objects back to front (correct blending), each after their render queue.
class FrameBuilder {
public:
    void Build(const CameraView& view, const RenderScene& scene, bool instancing, DrawList& out);

private:
    struct TransparentItem {
        const RenderBatch* batch;
        int slot;
        int queue;
        float depth;
    };

    void AddRuns(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye);
    void AddObjects(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye, DrawList& out);
    void AddTransparent(const RenderBatch& batch, const Frustum& frustum, const glm::vec3& eye);
    void EmitTransparent(bool merge, DrawList& out);

    std::vector<DrawCommand> opaque_;
    std::vector<TransparentItem> transparent_;
};

}  // namespace engine
