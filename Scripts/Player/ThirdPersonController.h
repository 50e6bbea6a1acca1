#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Building/Slider.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"

class CharacterInputs;

// The player character: walks, sprints and jumps a capsule with its own
// gravity and ground check, turns toward the direction of travel relative to
// the camera, drives the figure's animator, orbits the follow camera with
// look input, rides water slides on the E key and plays water, footstep and
// landing sounds. Needs a CharacterController, a PlayerInput and
// CharacterInputs on its object.
class ThirdPersonController : public engine::Behaviour<ThirdPersonController>, public engine::AnimationEventReceiver {
public:
    enum class PlayerState { Normal = 0, Sliding = 1 };

    // Player
    float MoveSpeed = 2.0f;
    float SprintSpeed = 5.335f;
    float RotationSmoothTime = 0.12f;  // 0 .. 0.3
    float SpeedChangeRate = 10.0f;
    // Audio Clips
    std::shared_ptr<engine::AudioClip> LandingAudioClip;
    std::vector<std::shared_ptr<engine::AudioClip>> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;  // 0 .. 1

    float JumpHeight = 1.2f;
    float Gravity = -15.0f;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    // Player Grounded
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    engine::LayerMask GroundLayers;
    // Virtual cameras
    engine::Ref<engine::GameObject> CameraFollowTarget;

    float TopClamp = 70.0f;
    float BottomClamp = -30.0f;
    float CameraAngleOverride = 0.0f;
    bool LockCameraPosition = false;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<CharacterInputs> _input;

    PlayerState playerState = PlayerState::Normal;
    std::vector<engine::Ref<Slider>> nearbySliders;

    void StartSlide(Slider* slider);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The scene data sets the editor-set fields, as an editor would.
    friend class PlayerTemplate;
    friend class ThirdPersonControllerTestAccess;

    static constexpr int kUnusedCameraPriority = 5;

    void AssignAnimationIDs();
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void CameraRotation();
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);
    // The ground-check sphere, green while grounded, for the design-time view.
    void OnDrawGizmosSelected() const;
    void OnFootstep(const engine::AnimationEvent& animationEvent);
    void OnLand(const engine::AnimationEvent& animationEvent);
    void PlayAtCapsule(const std::shared_ptr<engine::AudioClip>& clip) const;
    void ApplyCameraTargetRotation();

    Slider* GetNearestSlider() const;
    void UpdateSliding();
    void EndSlide();
    void TryEnterSlide();
    engine::Routine SlideRoutine(std::shared_ptr<SlideData> slide);
    void ExitSlide();
    void UpdateSlideCamera(const glm::vec3& currentPos, const glm::vec3& nextPos);
    bool IsCurrentDeviceMouse() const;
    void PlaySfx(int index) const;

    // Slide VCam
    engine::Ref<engine::VirtualCamera> normalVCam;
    engine::Ref<engine::VirtualCamera> slideVCam;
    engine::Ref<engine::Transform> slideLookTarget;
    int normalCameraPriority = 20;
    int slideCameraPriority = 30;
    float slideLookAheadDistance = 7.0f;
    float slideLookAheadHeight = 0.2f;
    // Water SFX
    float waterStepInterval = 0.45f;
    const int waterEnterSfxIndex = 5;
    const int waterStepSfxIndex = 12;
    const int waterExitSfxIndex = 13;
    float waterStepTimer = 0.0f;
    bool isInWater = false;
    // Mobile Look
    float mobileLookSensitivity = 0.25f;

    float _cameraTargetYaw = 0.0f;
    float _cameraTargetPitch = 0.0f;
    float _speed = 0.0f;
    float _animationBlend = 0.0f;
    float _targetRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    int _animIDSpeed = 0;
    int _animIDGrounded = 0;
    int _animIDJump = 0;
    int _animIDFreeFall = 0;
    int _animIDMotionSpeed = 0;
    engine::Ref<engine::PlayerInput> _playerInput;
    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<engine::Transform> playerCameraRoot;
    // Normal Camera
    glm::vec3 normalCameraTargetLocalPos{0.0f, 1.375f, 0.0f};
    // Slide Camera
    glm::vec3 slideCameraTargetLocalPos{0.0f, 0.2f, -0.35f};
    float cameraRootMoveSpeed = 6.0f;
    bool _isSliding = false;
    glm::vec3 _targetCameraLocalPos{0.0f};
    static constexpr float _threshold = 0.01f;
    bool _hasAnimator = false;
    engine::Ref<Slider> currentSlider;
    float slideProgress = 0.0f;
    float slideSpeed = 5.0f;
};
