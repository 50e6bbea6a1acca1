#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// The triangles of a mesh as they stood when it was set, not convex (both
// faces of every triangle collide). The shape is built from a copy of the
// mesh, so later changes to the mesh reach the collider only when the mesh
// is set again (setting none and then the mesh, or the same mesh once it has
// changed). Without a mesh, or with an empty one, it collides with nothing.
class MeshCollider final : public Behaviour<MeshCollider, Collider> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& worldScale) const override;
    bool DescribeShape(const glm::vec3& worldScale, ShapeKey& key) const override;
    // The search tree over the triangles is built when something first comes
    // near them (a sweep, a ray, a contact test), not when the collider
    // joins the world; until then the collider costs its box only.
    bool triangleTreeBuilt() const;

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
