/*
 * Owns a scene's top-level objects and templates in two lists. Adding an object marks its root
 * with this scene; taking it clears the mark and hands ownership to the caller. DestroyAll empties
 * the roots first, then the templates, each from the back.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

std::unique_ptr<GameObject> Take(std::vector<std::unique_ptr<GameObject>>& list, GameObject* object) {
    // From the back: a fresh copy is taken again at once to go under its parent.
    auto rit = std::find_if(list.rbegin(), list.rend(), [&](auto& o) { return o.get() == object; });
    if (rit == list.rend()) return nullptr;
    // base() of a reverse iterator points one past its element, hence the extra step: for the
    // object at index 2, rit.base() is at 3 and next(rit).base() at 2.
    auto it = std::next(rit).base();
    auto owned = std::move(*it);
    list.erase(it);
    owned->SetSceneOfRoot(nullptr);
    return owned;
}

}  // namespace

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Objects marked dead but still held in the list are left out, so the result can be shorter
    // than rootCount().
    for (auto& r : roots_)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->SetSceneOfRoot(this);
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) { return Take(roots_, object); }

void Scene::AddTemplate(std::unique_ptr<GameObject> object) {
    object->SetSceneOfRoot(this);
    templates_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeTemplate(GameObject* object) { return Take(templates_, object); }

bool Scene::OwnsTemplate(const GameObject* object) const {
    return std::any_of(templates_.begin(), templates_.end(), [&](auto& t) { return t.get() == object; });
}

void Scene::DestroyAll() {
    while (!roots_.empty()) {
        GameObject* last = roots_.back().get();
        if (Engine::Exists()) {
            DestroyImmediate(last);
        } else {
            // With no engine to go through, the object is marked dead directly and freed by the
            // pop.
            last->MarkDestroyed();
            roots_.pop_back();
        }
        // Pops only if the object is still last, so a root already taken out does not cost its
        // neighbour its place.
        if (!roots_.empty() && roots_.back().get() == last) roots_.pop_back();
    }
    while (!templates_.empty()) {
        templates_.back()->MarkDestroyed();
        templates_.pop_back();
    }
}

}  // namespace engine
