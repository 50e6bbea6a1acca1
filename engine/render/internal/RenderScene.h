#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/MovedTransformFeed.h"
#include "engine/render/internal/RenderBatch.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class RenderSystem;
class Transform;

// The registered renderers and the groups (batches) they are drawn in. A
// renderer joins as pending; the next Update reads its placement, mesh and
// material and files it into its batch. After that only dynamic renderers
// whose transforms moved are looked at, each for a matrix.
class RenderScene {
public:
    explicit RenderScene(RenderSystem* owner) : owner_(owner) {}
    ~RenderScene();

    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    // Regroups and re-places the renderer at the next Update.
    void Invalidate(MeshRenderer* renderer);

    // Once a frame, before drawing.
    void Update();

    using BatchKey = std::pair<std::uint64_t, std::uint64_t>;  // mesh id, material id
    const std::map<BatchKey, std::unique_ptr<RenderBatch>>& batches() const { return batches_; }
    // Batches emptied and dropped since the last call (their GPU data can go).
    std::vector<std::uint64_t> TakeReleasedBatches();
    int rendererCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        MeshRenderer* renderer = nullptr;
        Transform* transform = nullptr;
        RenderBatch* batch = nullptr;
        int slot = -1;
        bool pending = true;
        bool isStatic = false;
        bool following = false;  // placed, dynamic, and watching its transform
    };

    void Place(int index);
    void Unplace(Entry& entry);
    void MarkPending(Entry& entry);
    void FollowMovedRenderers();
    void FollowRenderersOf(Transform& moved);
    RenderBatch& BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material);
    void DropEmptyBatches();

    RenderSystem* owner_;
    std::vector<Entry> entries_;
    std::map<BatchKey, std::unique_ptr<RenderBatch>> batches_;
    std::vector<std::uint64_t> released_;
    std::uint64_t nextBatchId_ = 1;
    int pendingCount_ = 0;
    MovedTransformFeed moved_;
};

}  // namespace engine
