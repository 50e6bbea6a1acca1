/*
 * Opens an SDL window with a GL context and keeps its events and drawable size up to date. Open
 * works through a list of attempts, the wanted API first, and TryOpen makes a new window for each,
 * because the context attributes must be set before the window exists. A failed attempt closes
 * what it made, so the next starts from nothing. The destructor undoes the steps in reverse:
 * context, window, then SDL video.
 */
#include "engine/render/internal/GLWindow.h"

#include <cstdlib>
#include <vector>

#include <glad/gl.h>

#include "engine/core/Log.h"
#include "engine/render/internal/WindowEvents.h"

namespace engine {
namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// An explicit request wins over the environment variable, which is read only for Default. An
// unknown name is warned about and gives the core profile, as does an unset or empty one.
GLApi ResolveGLApi(GLApi asked) {
#ifdef __ANDROID__
    return GLApi::ES;  // phones have no other
#else
    if (asked != GLApi::Default) return asked;
    const char* named = std::getenv("POOLHALL_GL");
    const std::string name = named ? named : "";
    if (name == "es") return GLApi::ES;
    if (!name.empty() && name != "core")
        Debug::LogWarning("RenderSystem: POOLHALL_GL=" + name + " is neither es nor core; ignored");
    return GLApi::Core;
#endif
}

void SetContextAttributes(bool gles, int samples) {
    // Attributes persist between attempts, so leftovers of the one before are cleared.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A sample count of 0 or 1 means no multisampling; 4 asks for one buffer with 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

// Returns null when every attempt fails, with the last one's reason in error. After a success,
// error may still hold the text of an earlier failure.
std::unique_ptr<GLWindow> GLWindow::Open(const WindowSettings& settings, std::string& error) {
    std::unique_ptr<GLWindow> window(new GLWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("SDL video could not start");
        return nullptr;
    }
    // Set only after SDL video has started, so that the destructor doesn't stop what never began.
    window->videoStarted_ = true;
    const int samples = settings.msaaSamples;
    const GLApi api = ResolveGLApi(settings.glApi);
    // Multisampling is given up before the API: asking for ES with 4 samples tries ES with 4, ES
    // with 0, and then, except on Android, core with 4 and core with 0.
    std::vector<Attempt> attempts = {{api == GLApi::ES, samples}, {api == GLApi::ES, 0}};
#ifndef __ANDROID__
    attempts.push_back({api != GLApi::ES, samples});
    attempts.push_back({api != GLApi::ES, 0});
    // Mesa gives its newest GLES unless told: a 3.0 context accepts only what
    // every phone this runs on has.
    if (api == GLApi::ES) setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
#endif
    std::string firstError;
    for (const Attempt& attempt : attempts) {
        if (window->TryOpen(settings, attempt, error)) {
            if (attempt.gles != (api == GLApi::ES))
                Debug::LogWarning("RenderSystem: " + firstError + "; " + (attempt.gles ? "GLES 3.0" : "GL 3.3 core") +
                                  " instead");
            return window;
        }
        // The first failure concerns the API that was wanted, so that reason goes into the warning
        // if the other API is used.
        if (firstError.empty()) firstError = error;
    }
    return nullptr;
}

GLWindow::~GLWindow() {
    Close();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GLWindow::TryOpen(const WindowSettings& settings, const Attempt& attempt, std::string& error) {
    SetContextAttributes(attempt.gles, attempt.samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!window_) {
        error = SdlError("the window could not be made");
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = SdlError(attempt.gles ? "no GLES 3.0 context" : "no GL 3.3 core context");
        Close();
        return false;
    }
    // The function loader and the swap interval both act on the current context, so this comes
    // before them.
    SDL_GL_MakeCurrent(window_, context_);
    const auto load = reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress);
    if ((attempt.gles ? gladLoadGLES2(load) : gladLoadGL(load)) == 0) {
        error = "the GL functions could not be loaded";
        Close();
        return false;
    }
    gles_ = attempt.gles;
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    RefreshDrawableSize();
    return true;
}

// Clears both handles, so a second call does nothing. The context goes before the window it draws
// to.
void GLWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

void GLWindow::RefreshDrawableSize() {
    int w = 0, h = 0;
    // Measured in pixels, which on a high-density screen differ from window units: 800 by 600 at
    // scale 2 gives 1600 by 1200. The floor of 1 lets callers divide by the size.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    drawableSize_ = glm::ivec2(std::max(w, 1), std::max(h, 1));
}

// Empties the event queue and passes every event on, including the closing ones. A close request
// is remembered, so later calls keep returning true.
bool GLWindow::PumpEvents(WindowEvents& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        events.Dispatch(event);
    }
    // Sizes change with resizes, rotation and moves between screens.
    RefreshDrawableSize();
    return closeRequested_;
}

void GLWindow::Swap() const { SDL_GL_SwapWindow(window_); }

}  // namespace engine
