#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    TellRenderer();
}

// A renderer that was placed before this filter existed, or after it went,
// picks the mesh up again.
void MeshFilter::Awake() { TellRenderer(); }

void MeshFilter::OnDestroy() {
    mesh_.reset();
    TellRenderer();
}

void MeshFilter::TellRenderer() const {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->GeometryChanged();
}

}  // namespace engine
