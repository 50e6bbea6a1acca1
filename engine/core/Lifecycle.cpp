#include "engine/core/Lifecycle.h"

#include <typeinfo>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Destroy(Object* target) {
    if (!target || !target->IsAlive()) return;
    Engine::Current().QueueDestroy(target);
}

void DestroyImmediate(Object* target) {
    if (!target || !target->IsAlive()) return;
    // An object is a scene object (a final class) or a component; comparing
    // the type is cheaper than a cast, and a clear destroys thousands.
    if (typeid(*target) != typeid(GameObject)) {
        auto* component = static_cast<Component*>(target);
        if (GameObject* owner = component->gameObject()) {
            if (component == owner->transform()) {
                DestroyImmediate(owner);
                return;
            }
            owner->RemoveComponent(component);
        }
        return;
    }
    auto* object = static_cast<GameObject*>(target);
    object->MarkDestroyed();
    std::unique_ptr<GameObject> owned;
    if (Transform* parent = object->transform()->parent()) {
        owned = parent->DetachChild(object);
    } else if (Scene* scene = object->scene()) {
        owned = object->isTemplate() ? scene->TakeTemplate(object) : scene->TakeRoot(object);
    }
    // Freed at the end of the frame: a callback further up the stack may still
    // be running on it.
    if (owned) Engine::Current().Bury(std::move(owned));
}

namespace {

// Index loops: a remap may, in principle, add components or children.
void RemapTree(GameObject& object, const CloneMap& map) {
    if (!object.IsAlive()) return;
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->IsAlive()) c->RemapReferences(map);
    }
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) RemapTree(*t->GetChild(i)->gameObject(), map);
}

// Copies the hierarchy into the running scene under parent with its local
// placement; Awake waits until the caller has placed it.
GameObject* CopyIntoScene(const GameObject* original, Transform* parent, CloneMap& map) {
    auto copy = original->CloneHierarchy(map);
    GameObject* raw = copy.get();
    raw->SetName(original->name() + "(Clone)");
    Engine::Current().scenes().target().AddRoot(std::move(copy));
    raw->RegisterTree();
    RemapTree(*raw, map);
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

bool CheckOriginal(const GameObject* original) {
    if (original && original->IsAlive()) return true;
    Debug::LogError("The object you want to instantiate is null.");
    return false;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!CheckOriginal(original)) return nullptr;
    SceneRuntime& scenes = Engine::Current().scenes();
    CloneMap map;
    scenes.BeginDeferAwake();
    GameObject* raw = CopyIntoScene(original, parent, map);
    scenes.DeferAwake(raw);
    scenes.EndDeferAwake();
    return raw;
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!CheckOriginal(original)) return nullptr;
    SceneRuntime& scenes = Engine::Current().scenes();
    CloneMap map;
    scenes.BeginDeferAwake();
    GameObject* raw = CopyIntoScene(original, parent, map);
    raw->transform()->SetPositionAndRotation(position, rotation);
    scenes.DeferAwake(raw);
    scenes.EndDeferAwake();
    return raw;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* top = object->transform()->root()->gameObject();
    Scene* scene = top->scene();
    SceneRuntime& scenes = Engine::Current().scenes();
    if (!scene || scene == &scenes.persistent() || top->isTemplate()) return;
    if (auto owned = scene->TakeRoot(top)) scenes.persistent().AddRoot(std::move(owned));
}

std::vector<Component*> AllSceneComponents() {
    std::vector<Component*> out;
    for (Component* c : Engine::Current().AllComponents())
        if (c->IsAlive()) out.push_back(c);
    return out;
}

}  // namespace engine
