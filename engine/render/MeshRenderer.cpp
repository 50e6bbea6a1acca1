/*
 * Keeps a mesh renderer in step with the render system: enabling adds it to the current one, while
 * disabling or destroying it takes it out again. Changes to the material, the static flag or the
 * placement all end in GeometryChanged(), which passes them on only while system_ is set. That
 * pointer and the entry are written from outside, through SetRenderEntry().
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/internal/BoundsMath.h"

namespace engine {

// The copy starts unregistered and with ownsMaterialCopy_ false, so its first material() call
// makes a copy of its own instead of changing the one it shares with other.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour<MeshRenderer>(other),
      material_(other.material_),
      castShadows_(other.castShadows_),
      static_(other.static_) {}

MeshRenderer::~MeshRenderer() { Unregister(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    ownsMaterialCopy_ = false;
    GeometryChanged();
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (!ownsMaterialCopy_) {
        auto copy = std::make_shared<Material>(material_ ? *material_ : *Material::Default());
        copy->SetName(copy->name() + " (Instance)");
        SetSharedMaterial(std::move(copy));
        // Set last, because SetSharedMaterial() clears the flag; otherwise the next call would
        // copy the copy.
        ownsMaterialCopy_ = true;
    }
    return material_;
}

void MeshRenderer::SetStatic(bool isStatic) {
    if (isStatic == static_) return;
    static_ = isStatic;
    GeometryChanged();
}

void MeshRenderer::RefreshPlacement() { GeometryChanged(); }

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = transform();
    if (!t) return Bounds();
    if (!filter || !filter->sharedMesh()) return Bounds(t->position(), glm::vec3(0.0f));
    return TransformBounds(filter->sharedMesh()->bounds(), t->localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->AddRenderer(this);
}

void MeshRenderer::OnDisable() { Unregister(); }

void MeshRenderer::OnDestroy() { Unregister(); }

void MeshRenderer::GeometryChanged() {
    if (system_) system_->RendererChanged(this);
}

void MeshRenderer::SetRenderEntry(RenderSystem* system, int entry) {
    system_ = system;
    renderEntry_ = entry;
}

void MeshRenderer::Unregister() {
    // A system that is no longer current may be gone, so its pointer is only compared, not
    // followed. A repeated call finds null and changes nothing.
    if (system_ && system_ == RenderSystem::Current()) system_->RemoveRenderer(this);
    system_ = nullptr;
    renderEntry_ = -1;
}

}  // namespace engine
