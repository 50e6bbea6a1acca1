#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Runs the stepwise routines of the engine in their phases of the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Starts a routine: it runs at once up to its first wait.
    void Start(Component* owner, Routine routine);
    // Starts a child routine that its parent awaits; false when the child
    // already finished, so the parent goes straight on.
    bool StartChild(const std::shared_ptr<RoutineState>& parent, std::shared_ptr<RoutineState> child);

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();

    void StopAll(Component* owner);
    int CountFor(const Component* owner) const;
    void Collect();  // drops finished and cancelled routines

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Cancel(const std::shared_ptr<RoutineState>& state);
    template <class Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
