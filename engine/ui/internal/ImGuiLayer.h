#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

struct ImGuiContext;

namespace engine {

class RenderSystem;
struct WindowEvent;

// The ImGui context of the debug panels: made when the first panel is
// added, with the platform's and the GL backends (desktop GL or GLES 3.0,
// as the context is) when a window is there (else bare, for headless
// runs), and fed the window's events.
class ImGuiLayer {
public:
    struct GLBackend;

    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    int Add(std::function<void()> draw);
    void Remove(int id);
    bool empty() const { return panels_.empty(); }

    // One ImGui frame over a screen of this size: the panels' calls, then,
    // when draw is set, the drawing.
    void Frame(const glm::vec2& screenSize, float deltaSeconds, bool draw);
    void Handle(const WindowEvent& event);
    bool wantsMouse() const { return wantsMouse_; }
    bool wantsKeyboard() const { return wantsKeyboard_; }
    // Ends the backends; withContext false when the GL context is already gone.
    void Shutdown(bool withContext);

private:
    // shownIn: the render system whose window the panels are drawn in; none headless.
    void Start(RenderSystem* shownIn);

    std::vector<std::pair<int, std::function<void()>>> panels_;
    int nextId_ = 1;
    ImGuiContext* context_ = nullptr;
    const GLBackend* gl_ = nullptr;
    bool backends_ = false;
    bool wantsMouse_ = false;
    bool wantsKeyboard_ = false;
};

}  // namespace engine
