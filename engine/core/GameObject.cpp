/*
 * Builds, wakes, disables, destroys and copies trees of objects. Make creates an object with its
 * transform already in place; Attach and AwakenTree run Awake and OnEnable, and activation is
 * handed to the scene runtime instead while it is deferring. The awoken_ and enabledCalled_ flags
 * on each component record which callbacks ran, so overlapping paths do not repeat them.
 * MarkDestroyed and RemoveComponent run the closing callbacks and mark things dead, but leave
 * freeing the memory to the engine's end of frame.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
GameObject::GameObject(std::string name, bool isTemplate) : isTemplate_(isTemplate) { SetName(std::move(name)); }

GameObject::~GameObject() {
    // Children first, then components, newest first: the transform, the
    // first of them, goes last, so the others can still leave it.
    if (transform_) transform_->children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// The transform skips Attach, so it is neither registered nor woken here; Create registers it, and
// a clone's waits for RegisterTree.
std::unique_ptr<GameObject> GameObject::Make(std::string name, bool isTemplate) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), isTemplate));
    auto transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go.get();
    go->components_.push_back(std::move(transform));
    return go;
}

GameObject* GameObject::Create(const std::string& name) {
    auto go = Make(name, false);
    GameObject* raw = go.get();
    Engine::Current().Register(raw->transform_);
    Engine::Current().scenes().target().AddRoot(std::move(go));
    return raw;
}

GameObject* GameObject::CreateTemplate(const std::string& name) {
    auto go = Make(name, true);
    GameObject* raw = go.get();
    Engine::Current().scenes().target().AddTemplate(std::move(go));
    return raw;
}

// Objects are found through their transforms in the registry, so templates, which are not
// registered, never match, and among active objects of the same name the first registered wins.
// The scan may pass over every registered component.
GameObject* GameObject::Find(const std::string& name) {
    for (Component* c : Engine::Current().AllComponents()) {
        auto* t = dynamic_cast<Transform*>(c);
        if (t && t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (Component* c : Engine::Current().AllComponents()) {
        auto* t = dynamic_cast<Transform*>(c);
        if (t && t->gameObject()->CompareTag(tag) && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (GameObject* p = go->Parent()) go = p;
    return go->scene_;
}

// One template, inactive or dead object on the way up is enough: an active child of an inactive
// parent gives false.
bool GameObject::activeInHierarchy() const {
    if (isTemplate_ || !activeSelf_ || !IsAlive()) return false;
    GameObject* p = Parent();
    return p ? p->activeInHierarchy() : true;
}

void GameObject::SetTemplateFlag(bool isTemplate) {
    isTemplate_ = isTemplate;
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->SetTemplateFlag(isTemplate);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (isTemplate_) return;
    Engine::Current().Register(raw);
    if (!activeInHierarchy()) return;
    SceneRuntime& scenes = Engine::Current().scenes();
    if (scenes.deferringAwake()) {
        scenes.DeferAwake(this);
        return;
    }
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have destroyed or disabled the component, deactivated the object, or already
    // brought about OnEnable, so all of it is tested again.
    if (raw->IsAlive() && raw->enabled_ && activeInHierarchy() && !raw->enabledCalled_) {
        raw->enabledCalled_ = true;
        raw->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActivationChanged(wasActive);
}

void GameObject::OnHierarchyActivationChanged(bool wasActive) {
    const bool now = activeInHierarchy();
    // Toggling an object under an inactive parent ends here, as nothing changed in the hierarchy.
    if (now == wasActive) return;
    if (now) {
        if (Engine::Current().scenes().deferringAwake())
            Engine::Current().scenes().DeferAwake(this);
        else
            AwakenTree();
        return;
    }
    // Going inactive: OnDisable and routines end, children too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        c->StopAllCoroutines();
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        GameObject* child = transform_->GetChild(i)->gameObject();
        // A child with activeSelf_ false was inactive already; the others were active along with
        // this object, hence true.
        if (child->activeSelf_) child->OnHierarchyActivationChanged(true);
    }
}

// Can be called again on a tree that is partly awake: the flags let through only components still
// waiting for Awake or OnEnable.
void GameObject::AwakenTree() {
    if (!activeInHierarchy()) return;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->IsAlive() && c->enabled_ && activeInHierarchy() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        // If a callback deactivated the object, the remaining components stay unwoken until it
        // becomes active again.
        if (!IsAlive() || !activeInHierarchy()) return;
    }
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->AwakenTree();
}

// Serves copies: CloneHierarchy fills components_ directly, so the engine does not know them until
// this runs.
void GameObject::RegisterTree() {
    for (auto& c : components_) Engine::Current().Register(c.get());
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->RegisterTree();
}

void GameObject::MarkDestroyed() {
    if (!IsAlive()) return;
    // Newest first, so the transform, at index 0, is still alive during the other components'
    // callbacks.
    for (size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->StopAllCoroutines();
        c->MarkDead();
    }
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->MarkDestroyed();
    // Last, so callbacks in the whole tree still see this object alive.
    MarkDead();
}

void GameObject::RemoveComponent(Component* component) {
    // DestroyImmediate destroys the owner when given its transform and does not come here with it;
    // this covers direct calls.
    if (component == transform_) {
        Debug::LogError("A transform cannot be removed from its object: " + name());
        return;
    }
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() != component) continue;
        if (component->enabledCalled_) {
            component->enabledCalled_ = false;
            component->OnDisable();
        }
        if (component->awoken_) component->OnDestroy();
        component->StopAllCoroutines();
        component->MarkDead();
        // Index again: the callbacks may have added components.
        for (auto jt = components_.begin(); jt != components_.end(); ++jt) {
            if (jt->get() == component) {
                // Kept until the end of the frame, since one of the component's own methods may be
                // on the call stack.
                Engine::Current().Bury(std::move(*jt));
                components_.erase(jt);
                break;
            }
        }
        return;
    }
}

std::unique_ptr<GameObject> GameObject::CloneHierarchy(CloneMap& map) const {
    // Not a template, even when copied from one, so the instance can run.
    auto copy = Make(name(), false);
    copy->components_.reserve(components_.size());
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    // Make already gave the copy a transform, so its values are copied by hand and the loop below
    // skips the original's.
    copy->transform_->localPosition_ = transform_->localPosition_;
    copy->transform_->localRotation_ = transform_->localRotation_;
    copy->transform_->localScale_ = transform_->localScale_;
    map.Add(this, copy.get());
    map.Add(transform_, copy->transform_);
    for (auto& c : components_) {
        if (c.get() == transform_ || !c->IsAlive()) continue;
        auto cc = c->CloneComponent();
        // Attach is bypassed, so neither Awake nor OnEnable runs while the tree is incomplete.
        cc->gameObject_ = copy.get();
        map.Add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        const GameObject* child = transform_->GetChild(i)->gameObject();
        if (child->IsAlive()) copy->transform_->AttachChild(child->CloneHierarchy(map));
    }
    return copy;
}

}  // namespace engine
