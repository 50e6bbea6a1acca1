#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// What makes a scene: the code that creates its objects and templates (the
// scene's data), and resource work that a background load does first, one
// item per frame.
struct SceneDefinition {
    std::function<void()> build;
    std::vector<std::function<void()>> preload;
};

// Scene switching state of the running engine.
class SceneRuntime {
public:
    SceneRuntime();
    ~SceneRuntime();

    Scene& active() { return *active_; }
    Scene& persistent() { return persistent_; }
    // Where new objects go: the scene being built, else the active scene.
    Scene& target() { return building_ ? *building_ : *active_; }
    bool deferringAwake() const { return deferDepth_ > 0; }

    void BeginDeferAwake() { ++deferDepth_; }
    void EndDeferAwake();
    void DeferAwake(GameObject* object);

    void Load(const std::string& name);
    // Switches at once (start-up and tests); Load waits for the end of the frame.
    void LoadNow(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    void EndOfFrame();  // advances background loads and switches scenes
    void DestroyEverything();

private:
    void AdvanceAsync();

    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    Scene* building_ = nullptr;
    int deferDepth_ = 0;
    // Plain pointers: an object destroyed before its Awake is only buried
    // until the end of the frame, so it can still be asked whether it lives.
    std::vector<GameObject*> deferred_;
    std::string pendingSwitch_;
    struct AsyncLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        size_t preloadDone = 0;
    };
    std::vector<AsyncLoad> asyncLoads_;
};

// The scene facade for game code.
class SceneManager {
public:
    static void Register(const std::string& name, SceneDefinition definition);
    static bool IsRegistered(const std::string& name);
    // Switches at the end of the current frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    static const SceneDefinition* Definition(const std::string& name);
};

}  // namespace engine
