/*
 * Refreshes the mesh collider through a coroutine that Start launches and that does its work one
 * frame later.
 */
#include "Scripts/Building/SliderColliderFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

void SliderColliderFixer::Awake() { gameObject()->GetOrAddComponent<engine::MeshCollider>(); }

void SliderColliderFixer::Start() { StartCoroutine(RefreshColliderNextFrame()); }

engine::Routine SliderColliderFixer::RefreshColliderNextFrame() {
    co_await engine::NextFrame();
    auto* filter = GetComponent<engine::MeshFilter>();
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!filter || !collider || !filter->sharedMesh()) {
        engine::Debug::LogWarning("SliderColliderFixer: Mesh not ready");
        co_return;
    }
    // Clearing first makes the next assignment a real change even when the collider already holds
    // this very mesh.
    collider->SetSharedMesh(nullptr);
    collider->SetSharedMesh(filter->sharedMesh());
}
