/*
 * Switches between registered scenes and awakens what they build. Load only stores a name and
 * LoadAsync queues an operation; EndOfFrame carries out the stored switch or, when there is none,
 * advances the queue. Both paths end in LoadNow, which replaces the active scene and builds the
 * new one while Awake is deferred. The registry of definitions is shared by the static
 * SceneManager calls and the runtime.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, SceneDefinition>& Definitions() {
    static std::map<std::string, SceneDefinition> definitions;
    return definitions;
}

}  // namespace

SceneRuntime::SceneRuntime() : active_(std::make_unique<Scene>("Untitled")) {}

SceneRuntime::~SceneRuntime() { DestroyEverything(); }

void SceneRuntime::DestroyEverything() {
    // The active scene goes first, while the persistent objects still exist.
    if (active_) active_->DestroyAll();
    persistent_.DestroyAll();
}

void SceneRuntime::DeferAwake(GameObject* object) { deferred_.push_back(object); }

void SceneRuntime::EndDeferAwake() {
    // Only the outermost end awakens objects: at depth 2 the first call leaves 1 and returns.
    if (--deferDepth_ > 0) return;
    // Awake runs only once the whole scene or copy exists, so that every
    // component finds its settings and neighbours in place.
    std::vector<GameObject*> pending;
    // Swapped out first, so an Awake that defers more objects does not change the list being
    // walked.
    pending.swap(deferred_);
    for (GameObject* object : pending)
        if (object->IsAlive()) object->AwakenTree();
    // The list is taken again by every copy made: keep its buffer.
    if (deferred_.empty()) {
        pending.clear();
        deferred_.swap(pending);
    }
}

void SceneRuntime::Load(const std::string& name) {
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // The last call in a frame wins, as it overwrites an earlier name.
    pendingSwitch_ = name;
}

std::shared_ptr<AsyncOperation> SceneRuntime::LoadAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        // Callers get null for an unknown name and must check before polling.
        return nullptr;
    }
    asyncLoads_.push_back({name, operation, 0});
    return operation;
}

void SceneRuntime::AdvanceAsync() {
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        const SceneDefinition* def = SceneManager::Definition(it->name);
        const size_t total = def->preload.size();
        // One preload step per entry and call: three steps give progress 0.3, 0.6 and 0.9. With no
        // steps the entry counts as loaded at once, and the division by total is not reached.
        if (it->preloadDone < total) def->preload[it->preloadDone++]();
        const bool loaded = it->preloadDone >= total;
        // Exactly 0.9 once loaded: callers wait for progress to reach it.
        it->operation->progress_ = loaded ? 0.9f : 0.9f * static_cast<float>(it->preloadDone) / static_cast<float>(total);
        // A switch requested while an earlier entry was being activated holds this one back until
        // that switch is done.
        if (loaded && it->operation->allowSceneActivation && pendingSwitch_.empty()) {
            // Copies are needed because the erase destroys the entry, while its operation is still
            // to be marked done.
            auto operation = it->operation;
            const std::string name = it->name;
            it = asyncLoads_.erase(it);
            LoadNow(name);
            operation->progress_ = 1.0f;
            operation->done_ = true;
            continue;
        }
        ++it;
    }
}

void SceneRuntime::EndOfFrame() {
    if (!pendingSwitch_.empty()) {
        const std::string name = std::move(pendingSwitch_);
        // A moved-from string has no guaranteed content, so it is emptied explicitly. Doing so
        // before LoadNow also keeps a Load called during the build for the next EndOfFrame.
        pendingSwitch_.clear();
        LoadNow(name);
        return;
    }
    AdvanceAsync();
}

void SceneRuntime::LoadNow(const std::string& name) {
    // The name must be registered, since def is used without a null check; Load and LoadAsync test
    // this when the request is made.
    const SceneDefinition* def = SceneManager::Definition(name);
    active_->DestroyAll();
    active_ = std::make_unique<Scene>(name);
    building_ = active_.get();
    BeginDeferAwake();
    if (def->build) def->build();
    // Reset before the deferred objects awaken, so building_ is set only while build runs.
    building_ = nullptr;
    EndDeferAwake();
}

void SceneManager::Register(const std::string& name, SceneDefinition definition) {
    // Registering a name again replaces its definition.
    Definitions()[name] = std::move(definition);
}

bool SceneManager::IsRegistered(const std::string& name) { return Definitions().count(name) > 0; }

const SceneDefinition* SceneManager::Definition(const std::string& name) {
    auto it = Definitions().find(name);
    // The pointer stays valid as other scenes are registered, because std::map does not move its
    // elements.
    return it == Definitions().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) { Engine::Current().scenes().Load(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().scenes().LoadAsync(name);
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().scenes().active(); }

}  // namespace engine
