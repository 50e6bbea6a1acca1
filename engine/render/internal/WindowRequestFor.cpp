/*
 * Turns the window settings into a platform request: plain fields are copied, while the sample
 * count and the GL API are resolved on the way.
 */
#include "engine/render/internal/WindowRequestFor.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/internal/AntialiasingChoice.h"

namespace engine {
namespace {

GLApi ResolveGLApi(GLApi asked) {
#ifdef __ANDROID__
    return GLApi::ES;  // phones have no other
#else
    // An explicit choice wins, so the environment is read only for Default. There "es" gives ES,
    // unset or empty gives Core silently, and a value such as "gles" logs a warning and gives
    // Core.
    if (asked != GLApi::Default) return asked;
    const char* named = std::getenv("POOLHALL_GL");
    const std::string name = named ? named : "";
    if (name == "es") return GLApi::ES;
    if (!name.empty() && name != "core")
        Debug::LogWarning("RenderSystem: POOLHALL_GL=" + name + " is neither es nor core; ignored");
    return GLApi::Core;
#endif
}

}  // namespace

WindowRequest WindowRequestFor(const WindowSettings& settings) {
    WindowRequest request;
    request.title = settings.title;
    request.width = settings.width;
    request.height = settings.height;
    request.fullscreen = settings.fullscreen;
    request.resizable = settings.resizable;
    request.vsync = settings.vsync;
    request.msaaSamples = MsaaSamplesFor(settings.msaaSamples);
    request.gles = ResolveGLApi(settings.glApi) == GLApi::ES;
    return request;
}

}  // namespace engine
