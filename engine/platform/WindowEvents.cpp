#include "engine/platform/WindowEvents.h"

#include <algorithm>

namespace engine {

int WindowEvents::Add(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void WindowEvents::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void WindowEvents::Dispatch(const WindowEvent& event) const {
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(event);
}

}  // namespace engine
