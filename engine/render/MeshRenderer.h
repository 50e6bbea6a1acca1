#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;
class RenderSystem;

// Draws the mesh of its object's MeshFilter with a material while it is
// enabled on an active object. Renderers that share a mesh and a material
// are drawn together, a few draw calls for any number of them.
//
// Placement: the renderer reads its object's world placement at the first
// frame it draws. A dynamic renderer (the default) is checked every frame
// and follows its object when it moves. A static one is never checked
// again: use it for the hundreds of tiles that never move, and call
// RefreshPlacement() if one does move after all.
class MeshRenderer final : public Behaviour<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);  // settings only
    ~MeshRenderer() override;

    // None draws with Material::Default().
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use (its name
    // followed by " (Instance)"): changing it touches no other renderer, but
    // the renderer no longer draws together with those of the shared one.
    const std::shared_ptr<Material>& material();

    // Kept for the scene's settings; the renderer draws no shadows.
    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    bool isStatic() const { return static_; }
    void SetStatic(bool isStatic);
    // Reads the object's placement again at the next frame (for a static
    // renderer that was moved).
    void RefreshPlacement();

    // The world box around the drawn mesh; a box of no size at the object's
    // position without a mesh.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals: the mesh filter says its mesh changed; the render
    // system keeps its index of this renderer here.
    void GeometryChanged();
    int renderEntry() const { return renderEntry_; }
    void SetRenderEntry(RenderSystem* system, int entry);

private:
    void Unregister();

    std::shared_ptr<Material> material_;
    bool ownsMaterialCopy_ = false;
    bool castShadows_ = true;
    bool static_ = false;
    RenderSystem* system_ = nullptr;
    int renderEntry_ = -1;
};

}  // namespace engine
