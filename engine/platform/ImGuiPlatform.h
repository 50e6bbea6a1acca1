#pragma once

namespace engine {

class Window;
struct WindowEvent;

// ImGui's platform side over a window: the display size, the pointer, the
// keys and the clipboard, for the current ImGui context. (Its GL side is
// the interface facility's.)
class ImGuiPlatform {
public:
    // False when the window has nothing to give (headless) or it fails.
    static bool Start(Window& window);
    static void NewFrame();
    static void Handle(const WindowEvent& event);
    static void Stop();
};

}  // namespace engine
