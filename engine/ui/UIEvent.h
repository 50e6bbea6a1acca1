#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added: a button's
// click, a slider's new value, a stick's position. Copied with its
// component when a template is instantiated.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        // A copy: a listener may add listeners or clear the list.
        const auto listeners = listeners_;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
