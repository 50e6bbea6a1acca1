#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/WindowSettings.h"

namespace engine {

class WindowEvents;

// An SDL window with a current GL context: GLES 3.0 on phones; elsewhere
// desktop GL 3.3 core or, when asked (WindowSettings::glApi, POOLHALL_GL=es),
// GLES 3.0 first, each falling back on the other. Multisampled when
// available. The GL functions are loaded on opening.
class GLWindow {
public:
    // None, with the reason in error, when no window or context can be made.
    static std::unique_ptr<GLWindow> Open(const WindowSettings& settings, std::string& error);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    bool isGLES() const { return gles_; }
    glm::ivec2 drawableSize() const { return drawableSize_; }

    // Hands pending events on, following size changes; true once closing was asked.
    bool PumpEvents(WindowEvents& events);
    void Swap() const;

private:
    struct Attempt {
        bool gles;
        int samples;
    };
    GLWindow() = default;
    bool TryOpen(const WindowSettings& settings, const Attempt& attempt, std::string& error);
    void Close();
    void RefreshDrawableSize();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool gles_ = false;
    bool videoStarted_ = false;
    bool closeRequested_ = false;
    glm::ivec2 drawableSize_{1, 1};
};

}  // namespace engine
