#pragma once

#include <functional>

namespace engine {

// Dear ImGui windows for development tools and design-time panels (not the
// game's own screens: ImGui is made for a mouse, not a phone). Each draw
// callback makes ImGui calls once a frame during the interface pass, after
// every canvas and label, so that the panels lie on top. Engine code and
// tests include <imgui/imgui.h> for the calls; the game and the tools reach
// ImGui through the engine only (tools/check-layering.py holds them to it).
// Headless the callbacks still run, on an ImGui context with nothing drawn.
//     engine::DebugPanels::Add([] { ImGui::Begin("Generator"); ImGui::Text("rooms: %d", n); ImGui::End(); });
class DebugPanels {
public:
    // 0, with an error in the log, when no UISystem runs.
    static int Add(std::function<void()> draw);
    static void Remove(int id);
    // The panels use the mouse or the keyboard this frame: the game should
    // leave them alone.
    static bool WantsMouse();
    static bool WantsKeyboard();
};

}  // namespace engine
