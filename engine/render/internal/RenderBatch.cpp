/*
 * Keeps matrices_, bounds_ and owners_ as parallel arrays indexed by slot, so each change must
 * touch all three. Add, Remove and Move edit them at once and only set flags; Organize later sorts
 * if needed and refits the boxes of dirty chunks. Chunk data is therefore current only after
 * Organize, and a slot holds only until a removal or a sort reports a new one.
 */
#include "engine/render/internal/RenderBatch.h"

#include <algorithm>
#include <numeric>

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/internal/BoundsMath.h"

namespace engine {
namespace {

// Spreads the low 10 bits of v so that two zero bits follow each.
std::uint32_t SpreadBits(std::uint32_t v) {
    v &= 0x3ff;
    // Each step copies the bits upwards and masks out the surplus: 5 (binary 101) ends as 65, with
    // bits 0 and 6 set.
    v = (v | (v << 16)) & 0x030000ff;
    v = (v | (v << 8)) & 0x0300f00f;
    v = (v | (v << 4)) & 0x030c30c3;
    v = (v | (v << 2)) & 0x09249249;
    return v;
}

// Z-order of a point within a box: nearby points get nearby keys.
std::uint32_t MortonKey(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& scale) {
    // Clamping comes before the conversion because a negative float has no defined unsigned value;
    // 1023 is the most that 10 bits hold.
    const glm::uvec3 q = glm::uvec3(glm::clamp((p - lo) * scale, glm::vec3(0.0f), glm::vec3(1023.0f)));
    return SpreadBits(q.x) | (SpreadBits(q.y) << 1) | (SpreadBits(q.z) << 2);
}

template <class T>
void Permute(std::vector<T>& values, const std::vector<int>& order) {
    std::vector<T> sorted;
    sorted.reserve(values.size());
    // order names the old slot for each new place: {2, 0, 1} turns a, b, c into c, a, b.
    for (int i : order) sorted.push_back(values[static_cast<size_t>(i)]);
    values = std::move(sorted);
}

}  // namespace

// mesh_ is declared before meshVersion_, so the version is read from the member after the
// parameter has been moved from.
RenderBatch::RenderBatch(std::uint64_t id, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : id_(id), mesh_(std::move(mesh)), material_(std::move(material)), meshVersion_(mesh_->version()) {}

// With 130 instances the chunks hold 64, 64 and 2.
int RenderBatch::chunkSize(int chunk) const { return std::min(kChunkSize, count() - chunkFirst(chunk)); }

int RenderBatch::Add(int owner, const glm::mat4& model) {
    matrices_.push_back(model);
    bounds_.push_back(TransformBounds(mesh_->bounds(), model));
    owners_.push_back(owner);
    ++version_;
    needsSort_ = true;
    dirty_ = true;
    return count() - 1;
}

int RenderBatch::Remove(int slot) {
    const size_t last = matrices_.size() - 1;
    const size_t at = static_cast<size_t>(slot);
    int moved = -1;
    if (at != last) {
        matrices_[at] = matrices_[last];
        bounds_[at] = bounds_[last];
        owners_[at] = owners_[last];
        moved = owners_[at];
        // This chunk now holds another instance's box. The chunk that lost its last instance is
        // refitted by RebuildChunks.
        MarkChunkDirty(slot);
    }
    matrices_.pop_back();
    bounds_.pop_back();
    owners_.pop_back();
    ++version_;
    dirty_ = true;
    return moved;
}

// The instance keeps its slot and no sort is asked for, so only the box of its chunk is refitted.
void RenderBatch::Move(int slot, const glm::mat4& model) {
    const size_t at = static_cast<size_t>(slot);
    matrices_[at] = model;
    bounds_[at] = TransformBounds(mesh_->bounds(), model);
    ++version_;
    MarkChunkDirty(slot);
}

void RenderBatch::MarkChunkDirty(int slot) {
    const size_t chunk = static_cast<size_t>(slot / kChunkSize);
    // A chunk without a flag yet is new since the last rebuild, which will add it as dirty.
    if (chunk < chunkDirty_.size()) chunkDirty_[chunk] = 1;
    dirty_ = true;
}

void RenderBatch::Organize(const Reslot& reslot) {
    // New mesh bounds change every world box, and with them the centres the order is built from.
    if (mesh_->version() != meshVersion_) {
        meshVersion_ = mesh_->version();
        for (size_t i = 0; i < matrices_.size(); ++i) bounds_[i] = TransformBounds(mesh_->bounds(), matrices_[i]);
        needsSort_ = true;
        dirty_ = true;
    }
    if (!dirty_) return;
    if (needsSort_) SortSpatially(reslot);
    RebuildChunks();
    needsSort_ = false;
    dirty_ = false;
}

void RenderBatch::SortSpatially(const Reslot& reslot) {
    if (matrices_.empty()) return;
    Bounds all = bounds_.front();
    for (const Bounds& b : bounds_) all = Encapsulate(all, b);
    // The floor keeps a flat or single-point box from dividing by zero.
    const glm::vec3 size = glm::max(all.size(), glm::vec3(1e-3f));
    const glm::vec3 scale = glm::vec3(1023.0f) / size;
    std::vector<std::uint32_t> keys(matrices_.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = MortonKey(bounds_[i].center, all.min(), scale);
    std::vector<int> order(matrices_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    Permute(matrices_, order);
    Permute(bounds_, order);
    Permute(owners_, order);
    // Runs after owners_ is permuted, so each owner hears its final slot.
    for (int slot = 0; slot < count(); ++slot) reslot(owners_[static_cast<size_t>(slot)], slot);
    ++version_;
    chunkDirty_.assign(chunkDirty_.size(), 1);
}

void RenderBatch::RebuildChunks() {
    const size_t chunks = (matrices_.size() + kChunkSize - 1) / kChunkSize;
    // Going from 100 to 130 instances keeps two chunks: the second fills up from 36 to 64 and must
    // be refitted, while the third is new and starts dirty.
    const size_t kept = std::min(chunks, chunkDirty_.size());
    chunkBounds_.resize(chunks);
    chunkDirty_.resize(chunks, 1);
    // The last chunk may have shrunk or grown.
    if (kept > 0) chunkDirty_[kept - 1] = 1;
    for (size_t c = 0; c < chunks; ++c) {
        if (!chunkDirty_[c]) continue;
        const int first = chunkFirst(static_cast<int>(c));
        const int n = chunkSize(static_cast<int>(c));
        Bounds box = bounds_[static_cast<size_t>(first)];
        for (int i = 1; i < n; ++i) box = Encapsulate(box, bounds_[static_cast<size_t>(first + i)]);
        chunkBounds_[c] = box;
        chunkDirty_[c] = 0;
    }
}

}  // namespace engine
