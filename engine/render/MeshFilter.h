#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh that the MeshRenderer and MeshCollider of its object use.
// Instantiation shares the mesh with the copy.
class MeshFilter final : public Behaviour<MeshFilter> {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Behaviour<MeshFilter>(other), mesh_(other.mesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    void Awake() override;
    void OnDestroy() override;

private:
    void TellRenderer() const;

    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
