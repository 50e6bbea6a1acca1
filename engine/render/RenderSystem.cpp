/*
 * Runs the drawing of a frame, from the window's events to the finished picture. Init() builds the
 * system, adds it to the engine and takes in renderers that are already enabled; from then on they
 * report to the scene through the system. Render() updates the scene, builds one draw list per
 * camera and hands it to the back end, then runs overlays and captures before presenting. A window
 * and a back end are in place from construction on, headless ones if need be, so the other methods
 * use them without null checks.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/geometry/Mesh.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProximityFade.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLErrorCheck.h"
#include "engine/render/internal/CameraView.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/FrameBuilder.h"
#include "engine/render/internal/FrameLighting.h"
#include "engine/render/internal/GLRenderBackend.h"
#include "engine/render/internal/NullRenderBackend.h"
#include "engine/render/internal/RenderBatch.h"
#include "engine/render/internal/RenderScene.h"
#include "engine/render/internal/WindowRequestFor.h"

namespace engine {
namespace {

// Approximates the sRGB curve by a power of 2.2, so 0.5 becomes about 0.22. Negative channels are
// raised to 0 first, since pow is undefined for a negative base.
glm::vec3 Linear(const glm::vec3& srgb) { return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(2.2f)); }

CameraView ViewOf(const Camera& camera, glm::ivec2 size) {
    CameraView view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    // Projection stands on the left, so a world point goes through the view matrix first.
    view.viewProjection = view.projection * view.view;
    view.position = camera.transform()->position();
    view.size = size;
    view.clearFlags = camera.clearFlags();
    view.background = camera.backgroundColor();
    return view;
}

void CountDraws(const DrawList& list, RenderStats& stats) {
    stats.drawCalls += static_cast<int>(list.commands.size());
    for (const DrawCommand& command : list.commands) {
        stats.instances += command.count;
        // Widened before multiplying, so that a large product does not overflow int. A command of
        // 10 instances of a 12-triangle mesh adds 1 draw call, 10 instances and 120 triangles.
        stats.triangles += static_cast<long long>(command.count) * command.batch->mesh()->triangleCount();
    }
}

}  // namespace

RenderSystem* RenderSystem::Init(const WindowSettings& settings) {
    if (!Engine::Exists()) {
        Debug::LogError("RenderSystem::Init: no engine is running");
        return nullptr;
    }
    if (RenderSystem* running = Current()) {
        Debug::LogWarning("RenderSystem::Init: a render system is already running");
        return running;
    }
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<RenderSystem> system(new RenderSystem(settings));
    Engine::Current().AddModule(system);
    system->RegisterExistingRenderers();
    return system.get();
}

RenderSystem* RenderSystem::Current() { return Engine::Exists() ? Engine::Current().GetModule<RenderSystem>() : nullptr; }

RenderSystem::RenderSystem(const WindowSettings& settings)
    : windowSettings_(settings),
      scene_(std::make_unique<RenderScene>(this)),
      windowEvents_(std::make_unique<WindowEvents>()),
      frameBuilder_(std::make_unique<FrameBuilder>()),
      drawList_(std::make_unique<DrawList>()) {
    if (!settings.headless) OpenWindow(settings);
    // Reached without a back end in three cases: headless was asked for, no window opened, or the
    // back end failed to open. In the last case window_ already holds the real window, which is
    // replaced here so that window and back end match.
    if (!backend_) {
        window_ = std::make_unique<HeadlessWindow>(glm::ivec2(settings.width, settings.height));
        backend_ = std::make_unique<NullRenderBackend>();
    }
}

void RenderSystem::OpenWindow(const WindowSettings& settings) {
    const WindowRequest request = WindowRequestFor(settings);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(request, error);
    if (!window) {
        Debug::LogError("RenderSystem: " + error + "; running headless");
        return;
    }
    if (window->isGLES() != request.gles)
        Debug::LogWarning("RenderSystem: " + window->fallbackReason() + "; " +
                          (window->isGLES() ? "GLES 3.0" : "GL 3.3 core") + " instead");
    // The back end is opened on the window before the pointer moves into window_; the move leaves
    // the window object at the same address.
    backend_ = GLRenderBackend::Open(*window, settings);
    window_ = std::move(window);
}

// Defined here, where the types that the header only declares are complete, as their unique_ptr
// members need for deletion.
RenderSystem::~RenderSystem() = default;

// Renderers enabled before the system existed.
void RenderSystem::RegisterExistingRenderers() {
    for (Component* component : AllSceneComponents())
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component); renderer && renderer->isActiveAndEnabled())
            AddRenderer(renderer);
}

bool RenderSystem::isHeadless() const { return backend_->isHeadless(); }
bool RenderSystem::isGLES() const { return backend_->isGLES(); }
int RenderSystem::width() const { return window_->drawableSize().x; }
int RenderSystem::height() const { return window_->drawableSize().y; }

int RenderSystem::AddOverlay(std::function<void()> draw) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // overlay.
    overlays_.emplace_back(nextOverlayId_, std::move(draw));
    return nextOverlayId_++;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& overlay) { return overlay.first == id; });
}

void RenderSystem::SampleInput() {
    // Only ever set, never cleared: one request to close stays visible through windowShouldClose()
    // in later frames.
    if (window_->PumpEvents(*windowEvents_)) windowShouldClose_ = true;
}

void RenderSystem::Render() {
    const auto start = std::chrono::steady_clock::now();
    // By where the cameras stand now, before the renderers are gathered.
    CameraProximityFade::UpdateAll(Time::unscaledDeltaTime());
    scene_->Update();
    // Batches the scene has let go are released in the back end before anything of this frame is
    // drawn.
    for (std::uint64_t id : scene_->TakeReleasedBatches()) backend_->ReleaseBatch(id);
    // Counts start again at zero here and DrawCamera() adds to them, so they sum over the cameras.
    // An overlay that reads Stats() sees this frame's counts, but a submit time of 0.
    stats_ = RenderStats{};
    stats_.batches = static_cast<int>(scene_->batches().size());
    backend_->BeginFrame();

    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // Lower depths draw first, and the stable sort keeps cameras of equal depth in the order of
    // allCameras().
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // With no camera to clear the frame, it is made opaque black so that overlays do not draw over
    // old contents.
    if (cameras.empty()) backend_->ClearFrame(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // Headless nothing is shaded.
    const FrameLighting lighting = backend_->isHeadless() ? FrameLighting{} : GatherLighting();
    if (Gizmos::enabled()) Gizmos::Collect();
    for (const Camera* camera : cameras) DrawCamera(*camera, lighting);

    // Overlays may add or remove overlays.
    const auto overlays = overlays_;
    for (const auto& [id, draw] : overlays) {
        GLErrorCheck::Pass pass("overlay");
        draw();
    }
    stats_.submitMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Must come before Present(), as the contents of a GL back buffer are undefined once it has
    // been swapped. The submit time above leaves out both steps.
    CaptureIfRequested();
    backend_->Present();
}

FrameLighting RenderSystem::GatherLighting() const {
    FrameLighting lighting;
    lighting.shaded = lighting_;
    lighting.ambientSky = Linear(settings_.ambientSkyColor);
    lighting.ambientGround = Linear(settings_.ambientGroundColor);
    lighting.fog = settings_.fog;
    lighting.fogColor = Linear(settings_.fogColor);
    lighting.fogStart = settings_.fogStartDistance;
    lighting.fogEnd = settings_.fogEndDistance;
    // Starts below zero so that even a light of intensity 0 can be taken. The comparison is
    // strict: of intensities 1, 3 and 3, the first 3 wins.
    float brightestSun = -1.0f;
    for (const Light* light : Light::allLights()) {
        if (!light->isActiveAndEnabled()) continue;
        const glm::vec3& radiance = light->radiance();
        if (light->type() == LightType::Point) {
            lighting.pointLights.push_back({light->transform()->position(), light->range(), radiance});
        } else if (light->intensity() > brightestSun) {
            // The one directional light the shaders take: the brightest.
            brightestSun = light->intensity();
            // Negated, so that it points from the surfaces towards the light.
            lighting.sunDirection = -light->transform()->forward();
            lighting.sunColor = radiance;
        }
    }
    return lighting;
}

void RenderSystem::DrawCamera(const Camera& camera, const FrameLighting& lighting) {
    const CameraView view = ViewOf(camera, window_->drawableSize());
    // One draw list serves all cameras in turn, so it must be counted and drawn before the next
    // camera's Build().
    frameBuilder_->Build(view, *scene_, instancing_, *drawList_);
    CountDraws(*drawList_, stats_);
    ++stats_.cameras;
    backend_->DrawView(view, *drawList_, lighting);
    if (Gizmos::enabled()) backend_->DrawGizmos(view, Gizmos::Commands());
}

void RenderSystem::CaptureIfRequested() {
    // The queue is emptied before the loop, so a done callback may request another capture: it
    // waits for the next frame instead of changing the vector being walked.
    for (auto& [path, done] : std::exchange(captureRequests_, {})) {
        std::string error;
        const bool saved = backend_->CapturePng(path, error);
        if (saved)
            Debug::Log("ScreenCapture: saved " + path);
        else if (backend_->isHeadless())
            Debug::LogWarning("ScreenCapture: " + error);
        else
            Debug::LogError("ScreenCapture: " + error);
        if (done) done(saved);
    }
}

void RenderSystem::WaitForGpu() { backend_->WaitForGpu(); }

void RenderSystem::EndFrame() { backend_->CollectUnused(); }

void RenderSystem::Shutdown() {
    backend_->Shutdown();
    backend_ = std::make_unique<NullRenderBackend>();
    window_ = std::make_unique<HeadlessWindow>(glm::ivec2(windowSettings_.width, windowSettings_.height));
    windowShouldClose_ = true;
}

void RenderSystem::AddRenderer(MeshRenderer* renderer) { scene_->Add(renderer); }
void RenderSystem::RemoveRenderer(MeshRenderer* renderer) { scene_->Remove(renderer); }
// Only marks the renderer in the scene; the work is left to scene_->Update() in the next Render().
void RenderSystem::RendererChanged(MeshRenderer* renderer) { scene_->Invalidate(renderer); }
void RenderSystem::RequestCapture(const std::string& path, std::function<void(bool)> done) {
    captureRequests_.emplace_back(path, std::move(done));
}

}  // namespace engine
