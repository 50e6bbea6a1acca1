#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/WindowEvent.h"

namespace engine {

// The listeners to a window's events (the input and interface facilities),
// called in the order added for every event the window pumps.
class WindowEvents {
public:
    using Listener = std::function<void(const WindowEvent&)>;

    int Add(Listener listener);
    void Remove(int id);
    void Dispatch(const WindowEvent& event) const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
