#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/internal/ColliderShape.h"

namespace engine {

// What decides a collision shape completely: colliders whose keys are equal
// get equal shapes, so they can share one.
struct ShapeKey {
    enum class Kind : std::uint8_t { Box, Mesh };
    Kind kind = Kind::Box;
    std::uint64_t meshId = 0;
    std::uint64_t meshVersion = 0;
    std::array<float, 6> values{};  // sizes and offsets, world scale applied

    bool operator<(const ShapeKey& o) const {
        if (kind != o.kind) return kind < o.kind;
        if (meshId != o.meshId) return meshId < o.meshId;
        if (meshVersion != o.meshVersion) return meshVersion < o.meshVersion;
        return values < o.values;
    }
};

// The built shapes in use, by key. A hall's thousands of equal tiles then
// hold a handful of Bullet shapes (one triangle tree per stair mesh, not
// one per stair). A shape goes when the last collider using it lets go.
class ShapeCache {
public:
    std::shared_ptr<const ColliderShape> Find(const ShapeKey& key) const;
    void Keep(const ShapeKey& key, const std::shared_ptr<const ColliderShape>& shape);

private:
    void DropUnused();

    std::map<ShapeKey, std::weak_ptr<const ColliderShape>> shapes_;
    std::size_t dropAt_ = 64;  // size at which entries of shapes no longer used are dropped
};

}  // namespace engine
