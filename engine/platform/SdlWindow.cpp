/*
 * Opens an SDL window with a GL context by trying one configuration after another, then pumps its
 * events and answers for its size and pointer. Open starts SDL video and runs TryOpen per attempt;
 * a failed attempt releases what it made, so the next starts from null handles. The drawable size
 * is cached, refreshed on opening and after each pump, while the point size is asked of SDL each
 * time. The destructor releases the context and window before it quits video.
 */
#include "engine/platform/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <glad/gl.h>

#include "engine/platform/WindowEvents.h"
#include "engine/platform/internal/SdlEventTranslator.h"

namespace engine {
namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

void SetContextAttributes(bool gles, int samples) {
    // SDL keeps these attributes from one window to the next, so those of a failed attempt are
    // cleared. They must be set before the window is created to count for it.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A count of 4 asks for one multisample buffer with 4 samples; 1 or 0 asks for none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowRequest& request, std::string& error) {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("SDL video could not start");
        return nullptr;
    }
    // Set only after a successful start, so the destructor never quits a subsystem this window did
    // not start.
    window->videoStarted_ = true;
    const int samples = request.msaaSamples;
    // The kind asked for comes first, with and then without multisampling. A request for GLES with
    // 4 samples tries GLES 4, GLES 0 and, off Android, GL 4, GL 0.
    std::vector<Attempt> attempts = {{request.gles, samples}, {request.gles, 0}};
#ifndef __ANDROID__
    attempts.push_back({!request.gles, samples});
    attempts.push_back({!request.gles, 0});
    // Mesa gives its newest GLES unless told: a 3.0 context accepts only what
    // every phone this runs on has.
    if (request.gles) setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
#endif
    std::string firstError;
    for (const Attempt& attempt : attempts) {
        if (window->TryOpen(request, attempt, error)) {
            // Losing only the multisampling is no fallback and leaves the reason empty.
            if (attempt.gles != request.gles) window->fallbackReason_ = firstError;
            return window;
        }
        // Later attempts overwrite error; the first failure is kept because it concerns the kind
        // asked for.
        if (firstError.empty()) firstError = error;
    }
    return nullptr;
}

SdlWindow::~SdlWindow() {
    Close();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::TryOpen(const WindowRequest& request, const Attempt& attempt, std::string& error) {
    SetContextAttributes(attempt.gles, attempt.samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (request.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(request.width, 1), std::max(request.height, 1), flags);
    if (!window_) {
        error = SdlError("the window could not be made");
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The text is built before Close, whose SDL calls could replace SDL's last error.
        error = SdlError(attempt.gles ? "no GLES 3.0 context" : "no GL 3.3 core context");
        Close();
        return false;
    }
    // Loading the functions and setting the swap interval below both work on the current context.
    SDL_GL_MakeCurrent(window_, context_);
    const auto load = reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress);
    if ((attempt.gles ? gladLoadGLES2(load) : gladLoadGL(load)) == 0) {
        error = "the GL functions could not be loaded";
        Close();
        return false;
    }
    gles_ = attempt.gles;
    SDL_GL_SetSwapInterval(request.vsync ? 1 : 0);
    RefreshDrawableSize();
    return true;
}

void SdlWindow::Close() {
    // The context goes before its window. Clearing both handles makes a repeated call harmless, as
    // when the destructor runs after a failed attempt has already closed.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

void SdlWindow::RefreshDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    drawableSize_ = glm::ivec2(std::max(w, 1), std::max(h, 1));
}

glm::ivec2 SdlWindow::pointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

bool SdlWindow::PumpEvents(const WindowEvents& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Never reset, so once closing was asked every later pump returns true as well. The event
        // still goes to the listeners.
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        events.Dispatch(SdlEventTranslator::Translate(event));
    }
    // Sizes change with resizes, rotation and moves between screens.
    RefreshDrawableSize();
    return closeRequested_;
}

void SdlWindow::Swap() const { SDL_GL_SwapWindow(window_); }

// The diagonal figure, else the vertical one.
float SdlWindow::displayDpi() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) return 0.0f;
    float diagonal = 0.0f, horizontal = 0.0f, vertical = 0.0f;
    if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0) return 0.0f;
    return diagonal > 0.0f ? diagonal : vertical;
}

bool SdlWindow::SetRelativePointer(bool relative, std::string& error) {
    if (SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE) == 0) return true;
    error = SDL_GetError();
    return false;
}

void SdlWindow::SetPointerConfined(bool confined) { SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE); }

void SdlWindow::SetPointerShown(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace engine
