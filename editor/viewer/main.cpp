// viewer: builds a stage or map with the pool hall templates and flies a
// camera through it, or with --walk lets the player walk it from the start;
// with --screenshot it renders a few frames offscreen, saves the picture
// and exits.

#include <chrono>
#include <cstdio>
#include <memory>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/Player/SoundManagerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/Diagnostics/Fly.h"
#include "Scripts/Diagnostics/ScreenshotCapture.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "editor/viewer/ViewerOptions.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenshotFrames = 3;
// Long enough for the player to land at the start and the camera to settle.
constexpr int kWalkScreenshotFrames = 90;

std::shared_ptr<PoolMapData> LoadMap(const ViewerOptions& o) {
    if (o.stage > 0) return PoolMapStageLoader::Load(o.stage);
    if (!o.map.empty()) {
        const auto text = engine::Resources::LoadText("Maps/" + o.map);
        if (!text) engine::Debug::LogError("viewer: no map named " + o.map + " in Maps");
        return text ? PoolMapDocument::FromJson(*text, o.map) : nullptr;
    }
    const auto text = engine::FileSystem::ReadAllText(o.file);
    if (!text) engine::Debug::LogError("viewer: cannot read " + o.file);
    return text ? PoolMapDocument::FromJson(*text, o.file) : nullptr;
}

engine::GameObject* MainCamera(const char* name) {
    engine::GameObject* eye = engine::GameObject::Create(name);
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClipPlanes(0.1f, 600.0f);
    camera->SetBackgroundColor({0.8f, 0.86f, 0.9f, 1.0f});
    eye->AddComponent<ScreenshotCapture>();
    return eye;
}

void MakeFlyCamera(const PoolMapData& map, const ViewerOptions& o) {
    engine::GameObject* eye = MainCamera("ViewerCamera");
    const PoolHallStage::View view = PoolHallStage::StartView(map);
    eye->transform()->SetPositionAndRotation(view.position, view.rotation);
    if (o.hasEye) {
        eye->transform()->SetPosition({o.eye[0], o.eye[1], o.eye[2]});
        eye->transform()->LookAt({o.look[0], o.look[1], o.look[2]});
    }
    eye->AddComponent<Fly>();
}

// The game's own view: the player's follow camera shown through the brain;
// the player is placed at the start as the stage load does. The sound
// manager gives the water its splashes.
void SpawnWalker(PoolHallStage& stage) {
    engine::GameObject* eye = MainCamera("Main Camera");
    eye->AddComponent<engine::CameraBrain>();
    if (engine::AudioSystem::Current()) {
        eye->AddComponent<engine::AudioListener>();
        SoundManagerTemplate::Place();
    }
    PlayerTemplate::SpawnAtStart(stage.builder());
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
}

void StartFacilities(engine::Engine& engine, const ViewerOptions& o) {
    engine::InputSystem::Init();
    engine.AddModule(std::make_shared<engine::PhysicsModule>());
    if (o.walk) {
        engine::VirtualCameraSystem::Init();
        // After the cameras, so that the ears follow this frame's view.
        engine.AddModule(engine::AudioSystem::Create());
    }
    engine::WindowSettings window;
    window.title = "Pool Hall Viewer";
    window.width = o.width;
    window.height = o.height;
    // Offscreen frames come as fast as the driver takes them: it would queue
    // them, and their memory, without end.
    window.finishEachFrame = !o.screenshot.empty();
    engine::RenderSystem::Init(window);
}

bool ShouldStop(engine::Engine& engine) {
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    return engine.quitRequested() || (render && render->windowShouldClose());
}

void Run(engine::Engine& engine, const ViewerOptions& o) {
    if (!o.screenshot.empty()) {
        const int frames = o.frames > 0 ? o.frames : o.walk ? kWalkScreenshotFrames : kScreenshotFrames;
        engine.RunFrames(frames, kFrame);
        engine::ScreenCapture::CaptureScreenshot(o.screenshot);
        engine.Step(kFrame);
        return;
    }
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !ShouldStop(engine) && (o.frames == 0 || frame < o.frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const ViewerOptions options = ViewerOptions::Parse(argc, argv, ok);
    if (!ok) return 2;
    engine::Engine engine;
    StartFacilities(engine, options);

    std::shared_ptr<PoolMapData> map = LoadMap(options);
    if (!map) return 1;
    PoolHallStage stage(static_cast<float>(map->cellSize));
    stage.Build(map);
    if (options.walk)
        SpawnWalker(stage);
    else
        MakeFlyCamera(*map, options);
    Run(engine, options);
    const engine::RenderStats& stats = engine::RenderSystem::Current()->Stats();
    std::printf("draw calls %d, instances %d, triangles %lld\n", stats.drawCalls, stats.instances, stats.triangles);
    return 0;
}
