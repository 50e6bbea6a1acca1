#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A loaded scene: its top-level objects and the templates its data made.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // Ownership moves in and out as objects are made, reparented and destroyed.
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void AddTemplate(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeTemplate(GameObject* object);
    bool OwnsTemplate(const GameObject* object) const;

    // Destroys every object and template, last made first.
    void DestroyAll();

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace engine
