#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace engine {
class BoxCollider;
class Material;
class Mesh;
}  // namespace engine

// Small steps shared by the template makers: a template or child part that
// draws a mesh, and box colliders given by their corners.
class TemplateKit {
public:
    // A new template drawing mesh with material; static unless told otherwise.
    static engine::GameObject* Model(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material, bool isStatic = true);
    // A child of parent at localPosition drawing mesh with material.
    static engine::GameObject* Part(engine::GameObject* parent, const std::string& name,
                                    std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                    const glm::vec3& localPosition = glm::vec3(0.0f), bool isStatic = true);
    // An empty child of parent, placed in parent's space.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     const glm::vec3& localPosition, const glm::vec3& localEuler = glm::vec3(0.0f));
    static void Draw(engine::GameObject* target, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material, bool isStatic);
    // A box collider filling the box between two corners of target's space.
    static engine::BoxCollider* AddBox(engine::GameObject* target, const glm::vec3& min, const glm::vec3& max);
};
