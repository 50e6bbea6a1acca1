#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and
// its components. Objects in a scene run; templates (made with
// CreateTemplate, and their children) are kept out of the running scene and
// serve only to be instantiated.
class GameObject final : public Object {
public:
    // A new top-level object in the scene being built or the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // A new template, owned by the scene being built or the active scene.
    static GameObject* CreateTemplate(const std::string& name);
    static GameObject* Find(const std::string& name);  // active objects only
    static GameObject* FindWithTag(const std::string& tag);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool isTemplate() const { return isTemplate_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine internals.
    std::unique_ptr<GameObject> CloneHierarchy(class CloneMap& map) const;
    void RemoveComponent(Component* component);
    void MarkDestroyed();
    GameObject* Parent() const;
    // Runs Awake, OnEnable and OnDisable as activeInHierarchy changed from wasActive.
    void OnHierarchyActivationChanged(bool wasActive);
    // Awake (and OnEnable) for components on active objects that have not woken yet.
    void AwakenTree();
    void RegisterTree();
    void SetSceneOfRoot(Scene* scene) { scene_ = scene; }

private:
    friend class Transform;
    friend class Scene;
    friend void DestroyImmediate(Object*);
    GameObject(std::string name, bool isTemplate);
    static std::unique_ptr<GameObject> Make(std::string name, bool isTemplate);

    void Attach(std::unique_ptr<Component> component);
    void SetTemplateFlag(bool isTemplate);
    // Calls visit(go) on this object and then its descendants while it returns true.
    template <class Visit_>
    bool Visit(bool includeInactive, Visit_&& visit) const;
    // A final class is matched by its type alone, much cheaper than a cast
    // that walks the hierarchy; the lookups by type mostly ask for those.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    Scene* scene_ = nullptr;  // set on top-level objects; children ask their root
};

template <class Visit_>
bool GameObject::Visit(bool includeInactive, Visit_&& visit) const {
    if (!IsAlive()) return true;
    if (!includeInactive && !activeInHierarchy() && !isTemplate_) return true;
    if (!visit(*this)) return false;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (!transform_->GetChild(i)->gameObject()->Visit(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
