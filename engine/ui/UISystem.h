#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/ui/GUILabel.h"
#include "engine/ui/UIStats.h"

namespace engine {

class GLUIRenderer;
class ImGuiLayer;
class PointerRouter;
class RenderSystem;
class UIDrawList;
class WindowPointerInput;

// The interface facility: it draws every root canvas after the cameras
// (through the render system's overlay hook, lower sorting orders first),
// then the immediate-mode labels, then the ImGui debug panels; it turns the
// window's mouse and finger events into pointer events for the elements. Add it at start-up, after or
// before RenderSystem::Init:
//     engine::UISystem::Init();
// Headless (or with no render system) nothing is drawn, but layout,
// raycasts, simulated pointers, the immediate-mode pass and the debug
// panels' calls (run at the render step) all work.
class UISystem final : public EngineModule {
public:
    // Adds the system to the running engine; the one already running if any.
    static UISystem* Init();
    static UISystem* Current();
    // The frame's size in pixels: the render system's, else the headless
    // size (1280 x 720 unless set).
    static glm::vec2 ScreenSize();
    // The screen size used when no render system runs (tests and tools lay
    // out for any window or phone this way); sides below 1 are refused.
    static void SetHeadlessScreenSize(const glm::vec2& size);

    ~UISystem() override;

    const UIStats& stats() const { return stats_; }

    // EngineModule.
    void SampleInput() override;
    void Render() override;
    void EndFrame() override;
    void Shutdown() override;

    // Lays out every root canvas and the last pass's labels into their draw
    // lists (no GL needed) and counts the quads in stats(); drawing does this
    // first. Tools and benchmarks call it to build a frame headless.
    void BuildFrame();

    // Engine internals.
    PointerRouter& pointers() { return *pointers_; }
    ImGuiLayer& imgui() { return *imgui_; }
    const ImGuiLayer& imgui() const { return *imgui_; }
    // The lists of the last BuildFrame, one per root canvas in drawing order.
    const std::vector<UIDrawList>& canvasLists() const { return canvasLists_; }
    const UIDrawList& labelList() const { return *labelList_; }
    int AddGuiCallback(std::function<void()> onGUI);
    void RemoveGuiCallback(int id);
    // False outside the immediate-mode pass.
    bool AddLabel(GUILabel label);
    const std::vector<GUILabel>& lastLabels() const { return lastLabels_; }

private:
    UISystem();
    void ConnectTo(RenderSystem& render);
    void RunPass(bool draw);
    void RunImmediateGUI();
    void BuildLabels(UIDrawList& out) const;
    void Draw();
    bool EnsureRenderer();

    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<WindowPointerInput> windowInput_;
    std::unique_ptr<GLUIRenderer> renderer_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::vector<UIDrawList> canvasLists_;
    std::unique_ptr<UIDrawList> labelList_;
    bool rendererFailed_ = false;
    RenderSystem* connected_ = nullptr;
    int overlayId_ = 0;
    int listenerId_ = 0;
    std::vector<std::pair<int, std::function<void()>>> guiCallbacks_;
    int nextCallbackId_ = 1;
    bool inGuiPass_ = false;
    std::vector<GUILabel> labels_;
    std::vector<GUILabel> lastLabels_;
    UIStats stats_;
};

}  // namespace engine
