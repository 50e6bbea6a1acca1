#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace engine {

// Destroys an object (with its children) or a component at the end of the
// current frame.
void Destroy(Object* target);
// Destroys at once: references to it read as none from here on.
void DestroyImmediate(Object* target);
template <class T>
void Destroy(const Ref<T>& target) { Destroy(static_cast<Object*>(target.get())); }
template <class T>
void DestroyImmediate(const Ref<T>& target) { DestroyImmediate(static_cast<Object*>(target.get())); }

// Copies an object or template with its children and components (their
// settings copied) into the running scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) {
    if (!component) return nullptr;
    GameObject* copy = Instantiate(component->gameObject(), position, rotation, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// Keeps a top-level object alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

// Live components of a type on objects in scenes (active objects only,
// unless includeInactive), in the order they were added.
std::vector<Component*> AllSceneComponents();
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : AllSceneComponents())
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || t->gameObject()->activeInHierarchy())) out.push_back(t);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : AllSceneComponents())
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || t->gameObject()->activeInHierarchy())) return t;
    return nullptr;
}

}  // namespace engine
