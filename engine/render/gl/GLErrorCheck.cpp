#include "engine/render/gl/GLErrorCheck.h"

#include <glad/gl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CheckState {
    bool running = false;
    bool gles = false;
    bool debugOutput = false;
    GLErrorCheck::Handler handler;
    const char* pass = nullptr;  // between passes
    int toldSinceDrained = 0;  // by the debug output
};

CheckState& State() {
    static CheckState state;
    return state;
}

const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "an unknown GL error";
    }
}

void Report(const std::string& what) {
    CheckState& state = State();
    ++state.toldSinceDrained;
    const std::string where = state.pass ? std::string("in the ") + state.pass + " pass" : "between passes";
    const std::string message = "GL error " + where + ": " + what;
    Debug::LogError(message);
    if (state.handler) state.handler(message);
}

void GLAD_API_PTR OnDebugMessage(GLenum, GLenum type, GLuint, GLenum, GLsizei length, const GLchar* message,
                                 const void*) {
    if (type != GL_DEBUG_TYPE_ERROR && type != GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR) return;
    Report(length >= 0 ? std::string(message, static_cast<size_t>(length)) : std::string(message));
}

// GLES names the extension's functions with a KHR suffix.
auto DebugMessageControl(bool gles) { return gles ? glDebugMessageControlKHR : glDebugMessageControl; }
auto DebugMessageCallback(bool gles) { return gles ? glDebugMessageCallbackKHR : glDebugMessageCallback; }

// Only errors and undefined behaviour: drivers also talk about performance
// and shader compiles.
bool StartDebugOutput(bool gles) {
    if (!GLAD_GL_KHR_debug) return false;
    const auto control = DebugMessageControl(gles);
    control(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_FALSE);
    for (const GLenum type : {GL_DEBUG_TYPE_ERROR, GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR})
        control(GL_DONT_CARE, type, GL_DONT_CARE, 0, nullptr, GL_TRUE);
    DebugMessageCallback(gles)(OnDebugMessage, nullptr);
    // Synchronous: the message comes while the call that caused it runs.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glEnable(GL_DEBUG_OUTPUT);
    return glGetError() == GL_NO_ERROR;
}

void StopDebugOutput(bool gles) {
    glDisable(GL_DEBUG_OUTPUT);
    DebugMessageCallback(gles)(nullptr, nullptr);
}

}  // namespace

void GLErrorCheck::Start(bool gles, Handler handler, Method method) {
    Stop();
    CheckState& state = State();
    // What came before the checks is not reported.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    state.running = true;
    state.gles = gles;
    state.handler = std::move(handler);
    state.debugOutput = method == Method::Best && StartDebugOutput(gles);
    Debug::Log(std::string("RenderSystem: GL errors are checked ") +
               (state.debugOutput ? "as they happen (debug output)" : "after each pass"));
}

void GLErrorCheck::Stop() {
    CheckState& state = State();
    if (!state.running) return;
    if (state.debugOutput) StopDebugOutput(state.gles);
    state = CheckState{};
}

bool GLErrorCheck::running() { return State().running; }

GLErrorCheck::Pass::Pass(const char* name) : outer_(State().pass) {
    CheckState& state = State();
    if (!state.running) return;
    state.pass = name;
}

GLErrorCheck::Pass::~Pass() {
    CheckState& state = State();
    if (!state.running) return;
    CheckEndOfPass();
    state.pass = outer_;
}

// The debug output has told of each error already; glGetError still holds
// them and is drained, reporting only what it alone saw.
void GLErrorCheck::CheckEndOfPass() {
    CheckState& state = State();
    const bool toldAlready = state.toldSinceDrained > 0;
    // Bounded: a lost context keeps answering with an error.
    for (int i = 0; i < 16; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        if (!toldAlready) Report(std::string(ErrorName(error)) + " (from glGetError at the end of the pass)");
    }
    state.toldSinceDrained = 0;
}

}  // namespace engine
