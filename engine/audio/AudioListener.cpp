/*
 * Tracks the enabled listeners in one list shared by the process: OnEnable appends, OnDisable
 * removes, and Current answers with the newest one left.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Enabled listeners, oldest first.
std::vector<Ref<AudioListener>>& EnabledListeners() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    auto& listeners = EnabledListeners();
    // Dead references go first, or back() could be null while an older listener is still alive.
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    return listeners.empty() ? nullptr : listeners.back().get();
}

void AudioListener::OnEnable() { EnabledListeners().push_back(Ref<AudioListener>(this)); }

void AudioListener::OnDisable() {
    std::erase_if(EnabledListeners(), [this](const Ref<AudioListener>& listener) { return listener == this; });
}

}  // namespace engine
