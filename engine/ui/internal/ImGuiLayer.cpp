/*
 * Runs registered debug panels inside an ImGui frame, with or without a window to show them. The
 * ImGui context is made lazily by the first Frame that has a panel; Start then tries the platform
 * and GL backends, and backends_ records whether both came up. Without them frames still run, fed
 * by the caller's size and time, but nothing is drawn and window events are ignored. Shutdown
 * undoes Start and can be called repeatedly.
 */
#include "engine/ui/internal/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "engine/core/Log.h"
#include "engine/platform/ImGuiPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GLErrorCheck.h"
#include "engine/ui/internal/ImGuiGLES3Backend.h"

namespace engine {

// Picking one of these tables in Start spares the other methods from asking which kind of GL
// context they run on.
struct ImGuiLayer::GLBackend {
    bool (*init)(const char* glslVersion);
    void (*shutdown)();
    void (*newFrame)();
    void (*render)(ImDrawData* drawData);
};

namespace {

const ImGuiLayer::GLBackend kDesktopBackend{ImGui_ImplOpenGL3_Init, ImGui_ImplOpenGL3_Shutdown,
                                            ImGui_ImplOpenGL3_NewFrame, ImGui_ImplOpenGL3_RenderDrawData};
const ImGuiLayer::GLBackend kGLES3Backend{ImGui_ImplGLES3_Init, ImGui_ImplGLES3_Shutdown, ImGui_ImplGLES3_NewFrame,
                                          ImGui_ImplGLES3_RenderDrawData};

// The shading language line of the context.
const char* GlslVersion(bool gles) { return gles ? "#version 300 es" : "#version 330 core"; }

}  // namespace

// Passing false skips the GL backend's own shutdown, as no context can be assumed here. After an
// earlier Shutdown this does nothing.
ImGuiLayer::~ImGuiLayer() { Shutdown(false); }

int ImGuiLayer::Add(std::function<void()> draw) {
    panels_.emplace_back(nextId_, std::move(draw));
    return nextId_++;
}

void ImGuiLayer::Remove(int id) {
    std::erase_if(panels_, [id](const auto& panel) { return panel.first == id; });
}

// A null shownIn leaves both backends off.
void ImGuiLayer::Start(RenderSystem* shownIn) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui::StyleColorsDark();
    if (shownIn && ImGuiPlatform::Start(shownIn->window())) {
        const bool gles = shownIn->isGLES();
        gl_ = gles ? &kGLES3Backend : &kDesktopBackend;
        backends_ = gl_->init(GlslVersion(gles));
        if (!backends_) {
            // The platform half was already started, so it is undone to keep both halves on or
            // both off.
            ImGuiPlatform::Stop();
            Debug::LogError("DebugPanels: ImGui's OpenGL backend could not start; the panels are not drawn");
        }
    }
    if (!backends_) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // a frame needs its fonts built
    }
}

void ImGuiLayer::Frame(const glm::vec2& screenSize, float deltaSeconds, bool draw) {
    if (panels_.empty()) return;
    // Happens once per context, so the first frame with a panel settles whether the backends are
    // used until Shutdown.
    if (!context_) Start(draw ? RenderSystem::Current() : nullptr);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    if (backends_) {
        gl_->newFrame();
        ImGuiPlatform::NewFrame();
    } else {
        io.DisplaySize = ImVec2(screenSize.x, screenSize.y);
        // ImGui expects time to move forward between frames, so a zero or negative step becomes a
        // sixtieth of a second.
        io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    }
    ImGui::NewFrame();
    const auto panels = panels_;  // a panel may add or remove panels
    // Running over the copy means that a panel removed during this loop still runs in this frame,
    // and one added waits for the next.
    for (const auto& [id, panel] : panels) panel();
    // Called even when nothing is drawn, because it closes the frame opened by NewFrame.
    ImGui::Render();
    if (backends_ && draw) {
        GLErrorCheck::Pass pass("debug panel");
        gl_->render(ImGui::GetDrawData());
    }
    wantsMouse_ = io.WantCaptureMouse;
    wantsKeyboard_ = io.WantCaptureKeyboard;
}

void ImGuiLayer::Handle(const WindowEvent& event) {
    if (!backends_) return;
    ImGui::SetCurrentContext(context_);
    ImGuiPlatform::Handle(event);
}

void ImGuiLayer::Shutdown(bool withContext) {
    if (!context_) return;
    // The backends keep their data in the current ImGui context, so they are stopped before it is
    // destroyed.
    ImGui::SetCurrentContext(context_);
    if (backends_) {
        // Without a GL context the backend's objects are gone with it.
        if (withContext) gl_->shutdown();
        ImGuiPlatform::Stop();
    }
    ImGui::DestroyContext(context_);
    // A null context lets a later Frame start afresh; the registered panels are kept.
    context_ = nullptr;
    backends_ = false;
}

}  // namespace engine
