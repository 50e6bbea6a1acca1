/*
 * Assembles the objects that the template makers hand out: create or parent an object, give it a
 * mesh and material, then add colliders. Model starts a new root template, while Part goes through
 * Child to hang a piece under an existing parent; both end in Draw, so they share the same render
 * settings.
 */
#include "Scenes/World/TemplateKit.h"

#include "engine/geometry/Mesh.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

engine::GameObject* TemplateKit::Model(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                       std::shared_ptr<engine::Material> material, bool isStatic) {
    engine::GameObject* go = engine::GameObject::CreateTemplate(name);
    Draw(go, std::move(mesh), std::move(material), isStatic);
    return go;
}

engine::GameObject* TemplateKit::Part(engine::GameObject* parent, const std::string& name,
                                      std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                      const glm::vec3& localPosition, bool isStatic) {
    engine::GameObject* go = Child(parent, name, localPosition);
    Draw(go, std::move(mesh), std::move(material), isStatic);
    return go;
}

engine::GameObject* TemplateKit::Child(engine::GameObject* parent, const std::string& name,
                                       const glm::vec3& localPosition, const glm::vec3& localEuler) {
    // The child takes after its parent, so a template holds only template children here and a live
    // object gets live ones. The parent must not be null.
    engine::GameObject* go =
        parent->isTemplate() ? engine::GameObject::CreateTemplate(name) : engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(localEuler));
    return go;
}

void TemplateKit::Draw(engine::GameObject* target, std::shared_ptr<engine::Mesh> mesh,
                       std::shared_ptr<engine::Material> material, bool isStatic) {
    // Components are added without looking for existing ones, so Draw is meant to run once per
    // object.
    target->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = target->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetCastShadows(false);
    renderer->SetStatic(isStatic);
}

// The corners must be ordered, min below max on each axis, or the size turns negative. Corners (0,
// -4, 0) and (4, 0, 4) give centre (2, -2, 2) and size (4, 4, 4). The returned collider lets the
// caller adjust it, as Water does to make a trigger.
engine::BoxCollider* TemplateKit::AddBox(engine::GameObject* target, const glm::vec3& min, const glm::vec3& max) {
    auto* box = target->AddComponent<engine::BoxCollider>();
    box->SetCenter((min + max) * 0.5f);
    box->SetSize(max - min);
    return box;
}
