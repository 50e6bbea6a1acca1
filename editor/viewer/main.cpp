// viewer: builds a stage or map with the pool hall templates and flies a
// camera through it, or with --walk lets the player walk it from the start;
// with --screenshot it renders a few frames offscreen, saves the picture
// and exits.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "Scenes/Player/PlayerTemplate.h"
#include "Scenes/Player/SoundManagerTemplate.h"
#include "Scenes/World/PoolHallStage.h"
#include "Scripts/Diagnostics/Fly.h"
#include "Scripts/Diagnostics/ScreenshotCapture.h"
#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapStageLoader.h"
#include "editor/viewer/SlidePictures.h"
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

constexpr int kUsageError = 2;
constexpr int kRunError = 1;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenshotFrames = 3;
// Long enough for the player to land at the start and the camera to settle.
constexpr int kWalkScreenshotFrames = 90;
// The map has no such pool or slide.
constexpr int kNoSuchPart = 3;
// The ride up to its picture runs in frames of this length.
constexpr float kRideFrame = 0.05f;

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
    if (o.poolView >= 0) eye->GetComponent<engine::Camera>()->SetFieldOfView(SlidePictures::kPoolFieldOfView);
    // A picture keeps the view as set: the free-fly camera would level its pitch.
    if (o.screenshot.empty()) eye->AddComponent<Fly>();
}

// The game's own view: the player's follow camera shown through the brain;
// the player is placed at the start as the stage load does. The sound
// manager gives the water its splashes.
engine::GameObject* SpawnWalker(PoolHallStage& stage) {
    engine::GameObject* eye = MainCamera("Main Camera");
    eye->AddComponent<engine::CameraBrain>();
    if (engine::AudioSystem::Current()) {
        eye->AddComponent<engine::AudioListener>();
        SoundManagerTemplate::Place();
    }
    engine::GameObject* player = PlayerTemplate::SpawnAtStart(stage.builder());
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    return player;
}

// Puts the player on its slide once it has started; the screenshot then
// waits for the given time of the ride.
bool StartRide(engine::Engine& engine, PoolHallStage& stage, engine::GameObject& player, ViewerOptions& o) {
    engine.RunFrames(2, kFrame);
    if (!SlidePictures::StartRide(stage.builder(), player, o.ride)) {
        std::fprintf(stderr, "viewer: the map has no slide %d\n", o.ride);
        return false;
    }
    // Nothing is drawn on the way: only the picture's frames are looked at.
    auto* camera = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    camera->SetEnabled(false);
    engine.RunFrames(static_cast<int>(o.rideSeconds / kRideFrame), kRideFrame);
    camera->SetEnabled(true);
    if (o.frames == 0) o.frames = kScreenshotFrames;
    return true;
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

// False when the screenshot asked for was not saved.
bool Run(engine::Engine& engine, const ViewerOptions& o) {
    if (!o.screenshot.empty()) {
        const int frames = o.frames > 0 ? o.frames : o.walk ? kWalkScreenshotFrames : kScreenshotFrames;
        engine.RunFrames(frames, kFrame);
        bool saved = false;
        engine::ScreenCapture::CaptureScreenshot(o.screenshot, [&saved](bool ok) { saved = ok; });
        engine.Step(kFrame);
        return saved;
    }
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !ShouldStop(engine) && (o.frames == 0 || frame < o.frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<ViewerOptions> options = ViewerOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "viewer: %s\n\n%s", error.c_str(), ViewerOptions::Usage().c_str());
        return kUsageError;
    }
    if (options->help) {
        std::fputs(ViewerOptions::Usage().c_str(), stdout);
        return 0;
    }
    engine::Engine engine;
    // Before any window: a map that cannot be read ends the run at once.
    std::shared_ptr<PoolMapData> map = LoadMap(*options);
    if (!map) return kRunError;
    StartFacilities(engine, *options);

    ViewerOptions o = *options;
    if (o.poolView >= 0) {
        const std::optional<SlidePictures::Pose> pose = SlidePictures::PoolView(*map, o.poolView);
        if (!pose) {
            std::fprintf(stderr, "viewer: the map has no large pool %d\n", o.poolView);
            return kNoSuchPart;
        }
        o.hasEye = o.hasLook = true;
        for (int i = 0; i < 3; ++i) o.eye[i] = pose->eye[i], o.look[i] = pose->look[i];
    }
    PoolHallStage stage(static_cast<float>(map->cellSize));
    stage.Build(map);
    if (o.walk) {
        engine::GameObject* player = SpawnWalker(stage);
        if (o.ride >= 0 && !StartRide(engine, stage, *player, o)) return kNoSuchPart;
    } else {
        MakeFlyCamera(*map, o);
    }
    const bool saved = Run(engine, o);
    const engine::RenderStats& stats = engine::RenderSystem::Current()->Stats();
    std::printf("draw calls %d, instances %d, triangles %lld\n", stats.drawCalls, stats.instances, stats.triangles);
    if (!saved) {
        std::fprintf(stderr, "viewer: the screenshot %s was not saved\n", options->screenshot.c_str());
        return kRunError;
    }
    return 0;
}
