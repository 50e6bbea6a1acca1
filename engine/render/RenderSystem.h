#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/WindowSettings.h"

namespace engine {

class Camera;
class FrameBuilder;
class MeshRenderer;
class RenderBackend;
class RenderScene;
class Window;
class WindowEvents;
struct DrawList;
struct FrameLighting;

// The rendering facility: the window (the platform's), the cached groups of
// renderers and the drawing of every enabled camera once a frame. Start it with
// RenderSystem::Init(settings), which adds it to the running engine; its
// renderers, cameras and lights find it there.
//
// Each frame it pumps the window's events (SampleInput), then draws (Render):
// the camera proximity fades first, then the cameras in order of depth; for each, the opaque groups front to back, then
// the transparent objects back to front; then the overlays (debug UI); then
// a requested screenshot; then it shows the frame.
class RenderSystem final : public EngineModule {
public:
    // Opens the window (or, headless, none) and adds the system to the
    // running engine. When no window or GL context can be made, the error is
    // logged and the system runs headless. A second call returns the
    // system already running.
    static RenderSystem* Init(const WindowSettings& settings = {});
    // The system of the running engine, or none.
    static RenderSystem* Current();

    ~RenderSystem() override;

    bool isHeadless() const;
    // Drawing through GLES 3.0 (as on phones), not desktop GL.
    bool isGLES() const;
    // Pixels of the frame: the window's drawable size, or the settings' size headless.
    int width() const;
    int height() const;
    // The window was asked to close (its close button, or the system quitting).
    bool windowShouldClose() const { return windowShouldClose_; }

    // What the last frame drew.
    const RenderStats& Stats() const { return stats_; }
    // On (the default): each group of renderers sharing a mesh and a material
    // is one instanced draw per visible run. Off: one draw per object, for
    // comparison.
    void SetInstancing(bool enabled) { instancing_ = enabled; }
    bool instancing() const { return instancing_; }
    // On (the default): lit materials are lit. Off: they draw unlit, with
    // their texture and colour only, for measuring what the lighting costs.
    void SetLighting(bool enabled) { lighting_ = enabled; }
    bool lighting() const { return lighting_; }
    // Waits until the GPU has drawn everything submitted (for measuring the
    // GPU's share of a frame apart from the CPU's).
    void WaitForGpu();

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    // Called after the cameras and before the frame is shown (or captured),
    // with the full window as viewport: debug labels, design-time panels.
    int AddOverlay(std::function<void()> draw);
    void RemoveOverlay(int id);

    // EngineModule.
    void SampleInput() override;
    void Render() override;
    void EndFrame() override;
    void Shutdown() override;

    // Engine internals.
    void AddRenderer(MeshRenderer* renderer);
    void RemoveRenderer(MeshRenderer* renderer);
    // Its mesh, material or static setting changed, or it asks for its
    // placement to be read again: it is regrouped and placed next frame.
    void RendererChanged(MeshRenderer* renderer);
    // done (may be empty) hears whether the file was written.
    void RequestCapture(const std::string& path, std::function<void(bool)> done);
    // The window the frames are shown in (a headless one when none is), and
    // the listeners to its events.
    Window& window() { return *window_; }
    WindowEvents& windowEvents() { return *windowEvents_; }

private:
    explicit RenderSystem(const WindowSettings& settings);
    void OpenWindow(const WindowSettings& settings);
    void RegisterExistingRenderers();
    FrameLighting GatherLighting() const;
    void DrawCamera(const Camera& camera, const FrameLighting& lighting);
    void CaptureIfRequested();

    WindowSettings windowSettings_;
    std::unique_ptr<Window> window_;  // outlives the back end drawing into it
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<RenderScene> scene_;
    std::unique_ptr<WindowEvents> windowEvents_;
    std::unique_ptr<FrameBuilder> frameBuilder_;
    std::unique_ptr<DrawList> drawList_;
    RenderSettings settings_;
    RenderStats stats_;
    bool instancing_ = true;
    bool lighting_ = true;
    bool windowShouldClose_ = false;
    std::vector<std::pair<int, std::function<void()>>> overlays_;
    int nextOverlayId_ = 1;
    std::vector<std::pair<std::string, std::function<void(bool)>>> captureRequests_;
};

}  // namespace engine
