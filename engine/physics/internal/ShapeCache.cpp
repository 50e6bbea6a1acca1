#include "engine/physics/internal/ShapeCache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const ColliderShape> ShapeCache::Find(const ShapeKey& key) const {
    auto it = shapes_.find(key);
    return it == shapes_.end() ? nullptr : it->second.lock();
}

void ShapeCache::Keep(const ShapeKey& key, const std::shared_ptr<const ColliderShape>& shape) {
    if (!shape) return;
    shapes_[key] = shape;
    if (shapes_.size() >= dropAt_) DropUnused();
}

void ShapeCache::DropUnused() {
    std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
    // Sweeping again only once the live entries have doubled keeps it linear.
    dropAt_ = std::max<std::size_t>(64, shapes_.size() * 2);
}

}  // namespace engine
