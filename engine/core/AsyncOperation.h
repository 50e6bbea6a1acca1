#pragma once

namespace engine {

// A background scene load. progress runs from 0 to 0.9 while the scene's
// resources load, then waits there until allowSceneActivation is true; the
// switch happens at the end of that frame, after which isDone is true and
// progress 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneRuntime;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
