#include "Scenes/Player/PlayerTemplate.h"

#include <string>

#include "Scenes/Character/CharacterFigure.h"
#include "Scenes/Player/ScreenShapeFraming.h"
#include "Scripts/Building/PoolMapBuilder.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Scripts/Player/ThirdPersonController.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/CameraProximityFade.h"

namespace {

using engine::GameObject;

constexpr int kFootstepClips = 4;
constexpr float kStartLift = 1.5f;

GameObject* Child(GameObject* parent, const std::string& name, const glm::vec3& localPosition) {
    GameObject* go = GameObject::CreateTemplate(name);
    go->SetLayer(PlayerTemplate::kLayer);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

// Sized to the figure: 1.8 tall, shoulders within the radius; steps and
// ramps of the pool hall climb within the step offset and slope limit.
void AddCapsule(GameObject* player) {
    auto* capsule = player->AddComponent<engine::CharacterController>();
    capsule->SetCenter({0.0f, 0.93f, 0.0f});
    capsule->SetRadius(0.28f);
    capsule->SetHeight(CharacterFigure::kHeight);
    capsule->SetSkinWidth(0.02f);
    capsule->SetStepOffset(0.3f);
    capsule->SetSlopeLimit(50.0f);
}

engine::VirtualCamera* FollowCamera(GameObject* player, engine::Transform* cameraRoot) {
    auto* vcam = Child(player, PlayerTemplate::kFollowCamera, {0.0f, 1.6f, -4.0f})->AddComponent<engine::VirtualCamera>();
    vcam->SetFollow(cameraRoot);
    vcam->SetBody(engine::CameraBody::ThirdPersonFollow);
    vcam->thirdPersonFollow().cameraDistance = 4.0f;
    vcam->thirdPersonFollow().shoulderOffset = {0.6f, 0.0f, 0.0f};
    vcam->thirdPersonFollow().verticalArmLength = 0.3f;
    vcam->thirdPersonFollow().collisionLayers = PlayerTemplate::kCameraObstacleLayers;
    vcam->SetAim(engine::CameraAim::SameAsFollowTarget);
    vcam->SetLens({60.0f, 0.1f, 500.0f});
    auto* framing = vcam->gameObject()->AddComponent<ScreenShapeFraming>();
    framing->verticalFov = 60.0f;
    framing->shoulderOffset = vcam->thirdPersonFollow().shoulderOffset;
    return vcam;
}

// Rides behind and above the rider, turning with it, aimed at the point
// the controller keeps ahead on the slide. It keeps that view through the
// tube and the walls it passes: the ride is seen as the slide was shaped.
engine::VirtualCamera* SlideCamera(GameObject* player, engine::Transform* lookTarget) {
    auto* vcam = Child(player, PlayerTemplate::kSlideCamera, {0.0f, 1.8f, -3.2f})->AddComponent<engine::VirtualCamera>();
    vcam->SetFollow(player->transform());
    vcam->SetBody(engine::CameraBody::HardLockToTarget);
    vcam->SetHardLockOffset({0.0f, 1.8f, -3.2f});
    vcam->SetLookAt(lookTarget);
    vcam->SetAim(engine::CameraAim::Composer);
    vcam->SetAimDamping(0.15f);
    vcam->SetLens({70.0f, 0.1f, 500.0f});
    vcam->gameObject()->AddComponent<ScreenShapeFraming>()->verticalFov = 70.0f;
    return vcam;
}

// With its back to a wall the follow camera is pulled in toward the chest,
// into the figure. The figure is hidden once the camera comes within 0.25 of
// a part of it (the lens's near plane reaches 0.18 at the widest phones, so
// it never cuts into a drawn figure), and drawn whole from 0.6 (at 60
// degrees the view there is 0.7 high: the back fills the middle of the
// screen; any nearer and it mostly hides the hall). Along the camera's line
// those are about 0.37 and 0.72 from the chest. The ride camera, 3.7 away,
// never fades the rider.
void AddCameraFade(GameObject* player) {
    auto* fade = player->AddComponent<engine::CameraProximityFade>();
    fade->SetDistances(0.25f, 0.6f);
    fade->SetFadeTime(0.25f);
}

void AddSounds(ThirdPersonController& controller) {
    for (int i = 1; i <= kFootstepClips; ++i)
        if (auto clip = engine::AudioClip::Load("Audio/Player/footstep_tile_" + std::to_string(i)))
            controller.FootstepAudioClips.push_back(std::move(clip));
    controller.LandingAudioClip = engine::AudioClip::Load("Audio/Player/land");
}

}  // namespace

GameObject* PlayerTemplate::Create() {
    GameObject* player = GameObject::CreateTemplate("Player");
    player->SetTag("Player");
    player->SetLayer(kLayer);
    AddCapsule(player);
    player->AddComponent<engine::PlayerInput>();
    // Keys give moves of length 1, so scaling by the length only slows the stick.
    player->AddComponent<CharacterInputs>()->analogMovement = true;
    CharacterFigure::Build(player);
    AddCameraFade(player);

    GameObject* cameraRoot = Child(player, kCameraRoot, {0.0f, 1.375f, 0.0f});
    GameObject* lookTarget = Child(player, kSlideLookTarget, {0.0f, 1.0f, 7.0f});

    auto* controller = player->AddComponent<ThirdPersonController>();
    controller->GroundLayers = kGroundLayers;
    controller->CameraFollowTarget = cameraRoot;
    controller->playerCameraRoot = cameraRoot->transform();
    controller->normalVCam = FollowCamera(player, cameraRoot->transform());
    controller->slideVCam = SlideCamera(player, lookTarget->transform());
    controller->slideLookTarget = lookTarget->transform();
    AddSounds(*controller);
    return player;
}

GameObject* PlayerTemplate::Spawn(const glm::vec3& position) {
    return engine::Instantiate(Create(), position, engine::Quaternion::Identity());
}

GameObject* PlayerTemplate::SpawnAtStart(PoolMapBuilder& builder) {
    GameObject* player = Spawn(builder.GetStartWorldPosition() + glm::vec3(0.0f, kStartLift, 0.0f));
    builder.playerObject = player;
    return player;
}
