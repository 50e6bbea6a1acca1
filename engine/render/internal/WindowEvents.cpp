/*
 * The static calls look up the running render system and forward to the listener list reached
 * through its windowEvents(), so callers need no reference to either. The member calls keep that
 * list as pairs of id and listener, and injected events take the same Dispatch path. The native
 * handles come from the GL backend instead.
 */
#include "engine/render/internal/WindowEvents.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/internal/GLRenderBackend.h"

namespace engine {
namespace {

// The dynamic_cast yields null for a backend of another kind, so the three callers treat that just
// like having no render system.
const GLRenderBackend* RunningGLBackend() {
    RenderSystem* system = RenderSystem::Current();
    return system ? dynamic_cast<const GLRenderBackend*>(&system->backend()) : nullptr;
}

}  // namespace

int WindowEvents::AddEventListener(Listener listener) {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->windowEvents().Add(std::move(listener)) : 0;
}

void WindowEvents::RemoveEventListener(int id) {
    if (RenderSystem* system = RenderSystem::Current()) system->windowEvents().Remove(id);
}

void WindowEvents::Inject(const SDL_Event& event) {
    if (RenderSystem* system = RenderSystem::Current()) system->windowEvents().Dispatch(event);
}

SDL_Window* WindowEvents::NativeWindow() {
    const GLRenderBackend* backend = RunningGLBackend();
    return backend ? backend->window() : nullptr;
}

SDL_GLContext WindowEvents::NativeContext() {
    const GLRenderBackend* backend = RunningGLBackend();
    return backend ? backend->context() : nullptr;
}

const char* WindowEvents::GlslVersion() {
    const GLRenderBackend* backend = RunningGLBackend();
    if (!backend) return nullptr;
    return backend->isGLES() ? "#version 300 es" : "#version 330 core";
}

int WindowEvents::Add(Listener listener) {
    // Ids count up from 1 and are not reused, which leaves 0 free to mean that nothing was added.
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void WindowEvents::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void WindowEvents::Dispatch(const SDL_Event& event) const {
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    // A listener removed during this loop still gets the current event; one added first hears the
    // next.
    for (const auto& [id, listener] : listeners) listener(event);
}

}  // namespace engine
