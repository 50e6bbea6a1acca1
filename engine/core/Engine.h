#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class GameObject;

// The running engine: the frame loop, the scenes, the routines and the
// registry of live components. One exists at a time (tests make their own);
// the static facades (Time, SceneManager, Destroy, ...) act on it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One frame with the given unscaled delta, in the engine's frame order.
    void Step(float deltaSeconds);
    // Headless driving for tests and tools.
    void RunFrames(int frames, float deltaSeconds = 1.0f / 60.0f);
    // Steps until the predicate holds; false if it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float deltaSeconds = 1.0f / 60.0f);

    void AddModule(std::shared_ptr<EngineModule> module);
    template <class T>
    T* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = AsModule<T>(m.get())) return t;
        return nullptr;
    }

    RoutineScheduler& routines() { return routines_; }
    SceneRuntime& scenes() { return *scenes_; }

    // Quitting: the game loop stops after the frame in which it was asked.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Registry of components of objects in scenes (not templates), in the
    // order they were added; the frame loop calls them from here.
    void Register(Component* component);
    // Live and dead-but-not-yet-compacted entries; callers test IsAlive.
    const std::vector<Component*>& AllComponents() const { return components_; }
    void QueueDestroy(class Object* target);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);

private:
    // Modules are final classes, found each frame by many callers: their
    // type alone matches them, without a cast.
    template <class T>
    static T* AsModule(EngineModule* m) {
        if constexpr (std::is_final_v<T>)
            return typeid(*m) == typeid(T) ? static_cast<T*>(m) : nullptr;
        else
            return dynamic_cast<T*>(m);
    }
    template <class Call>
    void ForEachRunning(std::vector<Component*>& list, unsigned lacks, Call call);
    void RunStarts();
    void RunFixedSteps(float scaledDelta);
    void EndOfFrame();
    void ProcessQueuedDestroys();
    void Compact();

    std::vector<std::shared_ptr<EngineModule>> modules_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneRuntime> scenes_;
    std::vector<Component*> components_;
    // The frame loop's working lists: not yet started, and those that may
    // have each per-frame callback. Pruned at the end of every frame.
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace engine
