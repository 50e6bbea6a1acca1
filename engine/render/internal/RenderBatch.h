#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

class Material;
class Mesh;

// The renderers that share one mesh and one material: their world matrices
// side by side (what the GPU reads as per-instance data) and their world
// boxes. The instances are kept in a spatial order and cut into chunks of
// kChunkSize consecutive ones, each with a box, so that culling tests a
// chunk first and looks at its instances only when it is partly in view.
class RenderBatch {
public:
    static constexpr int kChunkSize = 64;
    // Told when an instance moves to another slot: (owner, new slot).
    using Reslot = std::function<void(int owner, int slot)>;

    RenderBatch(std::uint64_t id, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::uint64_t id() const { return id_; }
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    const std::shared_ptr<Material>& material() const { return material_; }
    int count() const { return static_cast<int>(matrices_.size()); }
    const std::vector<glm::mat4>& matrices() const { return matrices_; }
    const Bounds& instanceBounds(int slot) const { return bounds_[static_cast<size_t>(slot)]; }
    // Bumped whenever a matrix changes, is added or removed.
    std::uint64_t version() const { return version_; }

    int chunkCount() const { return static_cast<int>(chunkBounds_.size()); }
    int chunkFirst(int chunk) const { return chunk * kChunkSize; }
    int chunkSize(int chunk) const;
    const Bounds& chunkBounds(int chunk) const { return chunkBounds_[static_cast<size_t>(chunk)]; }

    // Owner is the caller's index of the renderer; returns the slot.
    int Add(int owner, const glm::mat4& model);
    // Fills the slot with the last instance; returns that instance's owner
    // (now in slot), or -1 when the slot was the last.
    int Remove(int slot);
    void Move(int slot, const glm::mat4& model);
    void SetOwner(int slot, int owner) { owners_[static_cast<size_t>(slot)] = owner; }

    // Brings the boxes, the spatial order and the chunks up to date after
    // changes (and after the mesh changed); cheap when nothing changed.
    void Organize(const Reslot& reslot);

private:
    void MarkChunkDirty(int slot);
    void SortSpatially(const Reslot& reslot);
    void RebuildChunks();

    std::uint64_t id_;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    std::vector<glm::mat4> matrices_;
    std::vector<Bounds> bounds_;
    std::vector<int> owners_;
    std::vector<Bounds> chunkBounds_;
    std::vector<char> chunkDirty_;
    std::uint64_t meshVersion_ = 0;
    std::uint64_t version_ = 1;
    bool needsSort_ = false;
    bool dirty_ = false;
};

}  // namespace engine
