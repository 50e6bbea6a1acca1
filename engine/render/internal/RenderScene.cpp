/*
 * Add only registers a renderer as pending; Update places it in the batch for its mesh and
 * material, then lets the batches sort and refit. Renderer, entry and batch refer to one another
 * by index: the renderer holds its entry index, the batch holds it as owner, and the entry holds
 * its slot. Removals fill holes with the last element, so each move must be passed on to whoever
 * holds the old index. Entries point at batches directly, which works because a batch is dropped
 * only when it has no instances.
 */
#include "engine/render/internal/RenderScene.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

RenderScene::~RenderScene() {
    // Renderers outlive this loop, so each is cut loose from the scene and its transform is no
    // longer watched.
    for (Entry& entry : entries_) {
        if (entry.following) moved_.Unwatch(*entry.transform);
        entry.renderer->SetRenderEntry(nullptr, -1);
    }
}

void RenderScene::Add(MeshRenderer* renderer) {
    if (renderer->renderEntry() >= 0) return;
    Entry entry;
    entry.renderer = renderer;
    entry.transform = renderer->transform();
    entry.isStatic = renderer->isStatic();
    entries_.push_back(std::move(entry));
    // A new entry is pending by default, so it is counted here; MarkPending would return early.
    ++pendingCount_;
    renderer->SetRenderEntry(owner_, static_cast<int>(entries_.size()) - 1);
}

void RenderScene::Remove(MeshRenderer* renderer) {
    const int index = renderer->renderEntry();
    if (index < 0 || index >= rendererCount() || entries_[static_cast<size_t>(index)].renderer != renderer) return;
    Entry& entry = entries_[static_cast<size_t>(index)];
    // Must come before the last entry is moved, while the owner indices in the batch still match
    // entries_.
    Unplace(entry);
    if (entry.pending) --pendingCount_;
    const size_t last = entries_.size() - 1;
    if (static_cast<size_t>(index) != last) {
        // The moved entry's index is held by its renderer and, if placed, by its batch, so both
        // are told.
        entry = std::move(entries_[last]);
        entry.renderer->SetRenderEntry(owner_, index);
        if (entry.batch) entry.batch->SetOwner(entry.slot, index);
    }
    entries_.pop_back();
    renderer->SetRenderEntry(nullptr, -1);
}

void RenderScene::Invalidate(MeshRenderer* renderer) {
    const int index = renderer->renderEntry();
    if (index < 0 || index >= rendererCount()) return;
    Entry& entry = entries_[static_cast<size_t>(index)];
    Unplace(entry);
    entry.isStatic = renderer->isStatic();
    MarkPending(entry);
}

void RenderScene::MarkPending(Entry& entry) {
    if (entry.pending) return;
    entry.pending = true;
    ++pendingCount_;
}

void RenderScene::Unplace(Entry& entry) {
    if (entry.following) moved_.Unwatch(*entry.transform);
    entry.following = false;
    if (!entry.batch) return;
    const int moved = entry.batch->Remove(entry.slot);
    // Removing slot 1 of 5 moves the instance in slot 4 to slot 1, and its entry must follow.
    if (moved >= 0) entries_[static_cast<size_t>(moved)].slot = entry.slot;
    entry.batch = nullptr;
    entry.slot = -1;
}

void RenderScene::Place(int index) {
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.pending = false;
    const MeshFilter* filter = entry.renderer->GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    // Without a mesh the renderer stays registered but in no batch, and is not tried again until
    // Invalidate.
    if (!mesh) return;
    const std::shared_ptr<Material>& material =
        entry.renderer->sharedMaterial() ? entry.renderer->sharedMaterial() : Material::Default();
    RenderBatch& batch = BatchFor(mesh, material);
    entry.batch = &batch;
    entry.slot = batch.Add(index, entry.transform->localToWorldMatrix());
    // A static renderer's matrix is read here once; its transform is not watched.
    if (entry.isStatic) return;
    entry.following = true;
    moved_.Watch(*entry.transform);
}

RenderBatch& RenderScene::BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    // Indexing creates a null entry for a new pair. Ids are not reused, so a pair that comes back
    // gets a fresh id, distinct from the released one.
    std::unique_ptr<RenderBatch>& batch = batches_[{mesh->id(), material->id()}];
    if (!batch) batch = std::make_unique<RenderBatch>(nextBatchId_++, mesh, material);
    return *batch;
}

void RenderScene::FollowMovedRenderers() {
    moved_.Drain([this](Transform& t) { FollowRenderersOf(t); });
}

void RenderScene::FollowRenderersOf(Transform& moved) {
    for (const auto& component : moved.gameObject()->components()) {
        // An exact type match: classes derived from MeshRenderer are passed over.
        if (typeid(*component) != typeid(MeshRenderer)) continue;
        const int index = static_cast<MeshRenderer*>(component.get())->renderEntry();
        if (index < 0 || index >= rendererCount()) continue;
        Entry& entry = entries_[static_cast<size_t>(index)];
        // following implies a batch, so pending, static and meshless entries never reach Move.
        if (entry.renderer == component.get() && entry.following)
            entry.batch->Move(entry.slot, moved.localToWorldMatrix());
    }
}

void RenderScene::Update() {
    FollowMovedRenderers();
    if (pendingCount_ > 0) {
        for (int i = 0; i < rendererCount(); ++i)
            if (entries_[static_cast<size_t>(i)].pending) Place(i);
        pendingCount_ = 0;
    }
    // Comes after placing, so a batch emptied by Invalidate and refilled in this Update survives
    // with its id.
    DropEmptyBatches();
    // Without this a later Move or Remove would hit another renderer's instance after a sort.
    const RenderBatch::Reslot reslot = [this](int owner, int slot) { entries_[static_cast<size_t>(owner)].slot = slot; };
    for (auto& [key, batch] : batches_) batch->Organize(reslot);
}

void RenderScene::DropEmptyBatches() {
    for (auto it = batches_.begin(); it != batches_.end();) {
        if (it->second->count() > 0) {
            ++it;
            continue;
        }
        released_.push_back(it->second->id());
        it = batches_.erase(it);
    }
}

// The exchange leaves the list empty, so each id is handed out once.
std::vector<std::uint64_t> RenderScene::TakeReleasedBatches() { return std::exchange(released_, {}); }

}  // namespace engine
