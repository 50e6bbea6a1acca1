/*
 * Passes calls on to ImGui's SDL2 backend, which Start must have set up before the others are
 * used.
 */
#include "engine/platform/ImGuiPlatform.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>

#include "engine/platform/SdlWindow.h"
#include "engine/platform/WindowEvent.h"

namespace engine {

bool ImGuiPlatform::Start(Window& window) {
    // Null for any other kind of window, so Start returns false without calling the backend.
    auto* sdl = dynamic_cast<SdlWindow*>(&window);
    return sdl && ImGui_ImplSDL2_InitForOpenGL(sdl->handle(), sdl->glContext());
}

void ImGuiPlatform::NewFrame() { ImGui_ImplSDL2_NewFrame(); }

void ImGuiPlatform::Handle(const WindowEvent& event) {
    if (event.native) ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(event.native));
}

void ImGuiPlatform::Stop() { ImGui_ImplSDL2_Shutdown(); }

}  // namespace engine
