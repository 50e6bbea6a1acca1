#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <SDL.h>

namespace engine {

// Engine-private: the window's SDL events for the input and UI facilities.
// Listeners are called in the order added, for every event the window
// pumps at the start of the frame (RenderSystem::SampleInput).
class WindowEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // On the running render system; 0 (and nothing) when there is none.
    static int AddEventListener(Listener listener);
    static void RemoveEventListener(int id);
    // Hands an event to the listeners as if the window had sent it (tests,
    // headless tools).
    static void Inject(const SDL_Event& event);
    // The window and its GL context; none when headless.
    static SDL_Window* NativeWindow();
    static SDL_GLContext NativeContext();
    // The shading language line of the context ("#version 330 core" or
    // "#version 300 es"), e.g. for ImGui's GL backend; none when headless.
    static const char* GlslVersion();

    int Add(Listener listener);
    void Remove(int id);
    void Dispatch(const SDL_Event& event) const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
