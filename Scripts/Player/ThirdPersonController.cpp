/*
 * Runs the player in one of two states: Normal turns the CharacterInputs fields into capsule
 * motion, while Sliding moves the transform along a slide's points with the capsule controller
 * disabled. Start has to fetch the components before Update does any work. Trigger contacts keep
 * the list of nearby slides from which the E key picks, and StartSlide and EndSlide switch the
 * state, the controller and the camera priorities as a pair. LateUpdate eases the camera root and
 * applies look input. Sounds come from animation events and water contacts.
 */
#include "Scripts/Player/ThirdPersonController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Building/SliderTrigger.h"
#include "Scripts/Game/SoundManager.h"
#include "Scripts/Player/CharacterInputs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares the squared length, so a vector shorter than 0.00001 counts as zero.
bool IsZero(const glm::vec2& v) { return glm::dot(v, v) < 1e-10f; }

// For a unit direction the limit is a horizontal length of 0.01, about 0.6 degrees off vertical.
// Below that a yaw means nothing, so callers keep the facing they have.
bool HasHorizontalPart(const glm::vec3& d) { return d.x * d.x + d.z * d.z > 1e-4f; }

// Measures yaw from +z towards +x, which is why x comes first: +z gives 0 and +x gives 90 degrees.
float YawOf(const glm::vec3& d) { return std::atan2(d.x, d.z) * Mathf::Rad2Deg; }

}  // namespace

void ThirdPersonController::Awake() {
    // These two are added when absent, so Start can fetch them. CharacterInputs is not added;
    // without it Start logs an error and Update does nothing.
    gameObject()->GetOrAddComponent<engine::CharacterController>();
    gameObject()->GetOrAddComponent<engine::PlayerInput>();
    if (!_mainCamera) _mainCamera = engine::GameObject::FindWithTag("MainCamera");
    engine::Gizmos::AddDrawer(this, [this] { OnDrawGizmosSelected(); });
}

void ThirdPersonController::Start() {
    // A main camera made after the player is found here instead.
    if (!_mainCamera) _mainCamera = engine::GameObject::FindWithTag("MainCamera");
    // Taking over the target's present yaw keeps the first LateUpdate from swinging the camera
    // round to 0.
    if (CameraFollowTarget) _cameraTargetYaw = CameraFollowTarget->transform()->eulerAngles().y;

    // The animator may sit on a child object. Whether one exists is recorded only here, so a
    // figure added after Start gets no animator values.
    _animator = gameObject()->GetComponentInChildren<engine::Animator>();
    _hasAnimator = static_cast<bool>(_animator);
    _controller = GetComponent<engine::CharacterController>();
    _input = GetComponent<CharacterInputs>();
    _playerInput = GetComponent<engine::PlayerInput>();
    if (!_input) engine::Debug::LogError("ThirdPersonController: no CharacterInputs on " + gameObject()->name());
    if (!CameraFollowTarget) engine::Debug::LogError("ThirdPersonController: CameraFollowTarget is not set");

    AssignAnimationIDs();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;

    if (playerCameraRoot) {
        // The root jumps to its place here; later changes of _targetCameraLocalPos are eased by
        // LateUpdate.
        _targetCameraLocalPos = normalCameraTargetLocalPos;
        playerCameraRoot->SetLocalPosition(_targetCameraLocalPos);
    }
    if (normalVCam) normalVCam->SetPriority(normalCameraPriority);
    if (slideVCam) slideVCam->SetPriority(kUnusedCameraPriority);
}

void ThirdPersonController::AssignAnimationIDs() {
    _animIDSpeed = engine::Animator::StringToHash("Speed");
    _animIDGrounded = engine::Animator::StringToHash("Grounded");
    _animIDJump = engine::Animator::StringToHash("Jump");
    _animIDFreeFall = engine::Animator::StringToHash("FreeFall");
    _animIDMotionSpeed = engine::Animator::StringToHash("MotionSpeed");
}

void ThirdPersonController::Update() {
    if (!_input || !_controller) return;
    // A ride sets the transform itself while the controller is disabled, so gravity and Move must
    // not run in the same frame. The frame that starts a ride returns early for the same reason.
    if (playerState == PlayerState::Sliding) {
        UpdateSliding();
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) {
        if (Slider* slider = GetNearestSlider()) {
            StartSlide(slider);
            return;
        }
    }
    // JumpAndGravity works from the Grounded value of the previous check, and Move comes last
    // because it applies the _verticalVelocity prepared here.
    JumpAndGravity();
    GroundedCheck();
    Move();
}

void ThirdPersonController::LateUpdate() {
    if (playerCameraRoot) {
        // Covers a share of the remaining distance: at the default speed 6 and a 0.05 s frame, 30
        // percent. The clamp keeps a frame longer than 1/6 s from overshooting.
        const float t = Mathf::Clamp(engine::Time::deltaTime() * cameraRootMoveSpeed, 0.0f, 1.0f);
        playerCameraRoot->SetLocalPosition(Vector3::Lerp(playerCameraRoot->localPosition(), _targetCameraLocalPos, t));
    }
    CameraRotation();
}

void ThirdPersonController::JumpAndGravity() {
    const float dt = engine::Time::deltaTime();
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_hasAnimator) {
            _animator->SetBool(_animIDJump, false);
            _animator->SetBool(_animIDFreeFall, false);
        }
        // Holds a small downward push on the ground instead of letting gravity add up, which would
        // make a step off a ledge start at high speed. Only negative values are reset, so a jump
        // still within reach of the ground check keeps rising.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
        if (_input->jump && _jumpTimeoutDelta <= 0.0f) {
            // Gravity must be negative, or the root has no real value. The defaults give sqrt(1.2
            // * 2.8 * 15), a launch speed of about 7.1 units per second.
            _verticalVelocity = std::sqrt(JumpHeight * -2.8f * Gravity);
            if (_hasAnimator) _animator->SetBool(_animIDJump, true);
        }
        // This timeout runs down only on the ground and is refilled in the air, so by default a
        // landing is followed by about half a second without jumping.
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        // The free-fall pose waits until FallTimeout has run out, so a drop shorter than 0.15 s,
        // such as a stair step, does not trigger it.
        if (_fallTimeoutDelta >= 0.0f)
            _fallTimeoutDelta -= dt;
        else if (_hasAnimator)
            _animator->SetBool(_animIDFreeFall, true);
        // Drops a press made in the air; otherwise it would start a jump by itself after landing.
        _input->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void ThirdPersonController::GroundedCheck() {
    const glm::vec3 p = transform()->position();
    // The default offset is negative, so the centre lies 0.14 above the player's position; with
    // radius 0.28 the sphere reaches 0.14 below it. Triggers are ignored so that water or slide
    // zones do not count as ground.
    const glm::vec3 spherePosition(p.x, p.y - GroundedOffset, p.z);
    Grounded = engine::Physics::CheckSphere(spherePosition, GroundedRadius, GroundLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    if (_hasAnimator) _animator->SetBool(_animIDGrounded, Grounded);
}

void ThirdPersonController::Move() {
    const float dt = engine::Time::deltaTime();
    const bool moving = !IsZero(_input->move);
    const float targetSpeed = moving ? (_input->sprint ? SprintSpeed : MoveSpeed) : 0.0f;

    // The speed starts from what the controller reports rather than from the last _speed, so a
    // player held back by a wall has to build up speed again.
    const glm::vec3 velocity = _controller->velocity();
    const float currentHorizontalSpeed = glm::length(glm::vec3(velocity.x, 0.0f, velocity.z));
    const float speedOffset = 0.1f;
    const float inputMagnitude = _input->analogMovement ? glm::length(_input->move) : 1.0f;
    const float rate = Mathf::Clamp(dt * SpeedChangeRate, 0.0f, 1.0f);

    // Outside a band of 0.1 around the target, the speed closes part of the gap: from rest towards
    // 2 with a 0.02 s frame, rate is 0.2 and _speed becomes 0.4. Inside the band it takes the
    // target exactly, which ends the approach.
    if (currentHorizontalSpeed < targetSpeed - speedOffset || currentHorizontalSpeed > targetSpeed + speedOffset) {
        _speed = currentHorizontalSpeed + (targetSpeed * inputMagnitude - currentHorizontalSpeed) * rate;
        _speed = Mathf::Round(_speed * 1000.0f) / 1000.0f;
    } else {
        _speed = targetSpeed;
    }
    _animationBlend = _animationBlend + (targetSpeed - _animationBlend) * rate;
    // Easing alone would only creep towards zero, so small remainders are cut off to reach a true
    // idle value.
    if (_animationBlend < 0.01f) _animationBlend = 0.0f;

    const glm::vec3 inputDirection = Vector3::Normalize(glm::vec3(_input->move.x, 0.0f, _input->move.y));
    if (moving) {
        const float cameraYaw = _mainCamera ? _mainCamera->transform()->eulerAngles().y : 0.0f;
        // Input is relative to the camera: pushing right (90 degrees) with the camera at yaw 30
        // gives a heading of 120.
        _targetRotation = YawOf(inputDirection) + cameraYaw;
        const float rotation = Mathf::SmoothDampAngle(transform()->eulerAngles().y, _targetRotation,
                                                      _rotationVelocity, RotationSmoothTime, dt);
        transform()->SetRotation(Quaternion::Euler(0.0f, rotation, 0.0f));
    }
    // Travel follows _targetRotation at once while the body turns smoothly behind it. The heading
    // is kept when input stops, so the player slows down along the last direction.
    const glm::vec3 targetDirection =
        Vector3::Normalize(Quaternion::Euler(0.0f, _targetRotation, 0.0f) * glm::vec3(0.0f, 0.0f, 1.0f));
    _controller->Move(targetDirection * (_speed * dt) + glm::vec3(0.0f, _verticalVelocity * dt, 0.0f));

    if (_hasAnimator) {
        _animator->SetFloat(_animIDSpeed, _animationBlend);
        _animator->SetFloat(_animIDMotionSpeed, inputMagnitude);
    }
}

void ThirdPersonController::CameraRotation() {
    if (playerState == PlayerState::Sliding || !_input) return;
    const glm::vec2 look = _input->look;
    // The threshold is compared with the squared length, so look input shorter than 0.1 is
    // ignored.
    if (glm::dot(look, look) >= _threshold && !LockCameraPosition) {
        _cameraTargetYaw += look.x * mobileLookSensitivity;
        _cameraTargetPitch += look.y * mobileLookSensitivity;
    }
    // The full float range puts no limit on yaw; only pitch is held, between -30 and 70 by
    // default.
    _cameraTargetYaw = ClampAngle(_cameraTargetYaw, std::numeric_limits<float>::lowest(),
                                  std::numeric_limits<float>::max());
    _cameraTargetPitch = ClampAngle(_cameraTargetPitch, BottomClamp, TopClamp);
    ApplyCameraTargetRotation();
}

void ThirdPersonController::ApplyCameraTargetRotation() {
    if (CameraFollowTarget)
        CameraFollowTarget->transform()->SetRotation(
            Quaternion::Euler(_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0.0f));
}

float ThirdPersonController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    return Mathf::ClampAngle(lfAngle, lfMin, lfMax);
}

// Uses the same centre and radius as GroundedCheck; change both together or the drawing no longer
// shows the real test.
void ThirdPersonController::OnDrawGizmosSelected() const {
    // Three great circles stand in for the solid sphere.
    constexpr int kSegments = 24;
    const glm::vec3 p = transform()->position();
    const glm::vec3 centre(p.x, p.y - GroundedOffset, p.z);
    engine::Gizmos::SetColor(Grounded ? glm::vec4(0.0f, 1.0f, 0.0f, 0.35f) : glm::vec4(1.0f, 0.0f, 0.0f, 0.35f));
    // Axis 0 draws in the XY plane, 1 in XZ and 2 in YZ. For axis 1, a quarter turn gives (0, 0,
    // 1) times the radius.
    const auto circle = [&](int axis, float angle) {
        glm::vec3 v(std::cos(angle), std::sin(angle), 0.0f);
        if (axis == 1) v = {v.x, 0.0f, v.y};
        if (axis == 2) v = {0.0f, v.x, v.y};
        return centre + v * GroundedRadius;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < kSegments; ++i) {
            // Each segment spans 15 degrees, and the last one ends at 360, which closes the
            // circle.
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
            const float b = 2.0f * Mathf::PI * static_cast<float>(i + 1) / kSegments;
            engine::Gizmos::DrawLine(circle(axis, a), circle(axis, b));
        }
}

void ThirdPersonController::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "OnFootstep")
        OnFootstep(animationEvent);
    else if (animationEvent.functionName == "OnLand")
        OnLand(animationEvent);
}

void ThirdPersonController::OnFootstep(const engine::AnimationEvent& animationEvent) {
    // While clips are blended, several can send the same event; only one weighing more than half
    // is heard. With weights 0.7 and 0.3 one step sounds, with 0.5 and 0.5 none. The empty check
    // protects the random pick below.
    if (animationEvent.animatorClipInfo.weight <= 0.5f || FootstepAudioClips.empty()) return;
    // The index is valid only because Range leaves out its upper bound.
    const int index = engine::Random::Range(0, static_cast<int>(FootstepAudioClips.size()));
    PlayAtCapsule(FootstepAudioClips[index]);
}

void ThirdPersonController::OnLand(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.animatorClipInfo.weight <= 0.5f) return;
    PlayAtCapsule(LandingAudioClip);
}

void ThirdPersonController::PlayAtCapsule(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!clip || !_controller) return;
    // The capsule centre is in local space and has to be transformed to a world point first.
    // Landings share the footstep volume.
    engine::AudioSource::PlayClipAtPoint(clip, transform()->TransformPoint(_controller->center()),
                                         FootstepAudioVolume);
}

// The animator, controller and input references are not remapped here, since Start fetches them
// again.
void ThirdPersonController::RemapReferences(const engine::CloneMap& map) {
    CameraFollowTarget = map.Remap(CameraFollowTarget);
    normalVCam = map.Remap(normalVCam);
    slideVCam = map.Remap(slideVCam);
    slideLookTarget = map.Remap(slideLookTarget);
    playerCameraRoot = map.Remap(playerCameraRoot);
}

// --- Slide riding ---

Slider* ThirdPersonController::GetNearestSlider() const {
    Slider* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const glm::vec3 position = transform()->position();
    for (const engine::Ref<Slider>& slider : nearbySliders) {
        // Skips slides that are gone and those without an entry point, from which the distance is
        // measured. On a tie the earlier entry wins; with none left the result is null.
        if (!slider || !slider->entryPoint) continue;
        const float distance = Vector3::Distance(position, slider->entryPoint->position());
        if (distance < best) {
            best = distance;
            nearest = slider.get();
        }
    }
    return nearest;
}

void ThirdPersonController::StartSlide(Slider* slider) {
    // All checks come before the first change of state, so a refused slide leaves the player
    // walking. Two points are the least that form a segment.
    if (!slider || !slider->slideData || slider->slideData->points.size() < 2 || !slider->entryPoint) {
        engine::Debug::LogWarning("ThirdPersonController: slide has no ride");
        return;
    }
    playerState = PlayerState::Sliding;
    currentSlider = slider;
    slideProgress = 0.0f;

    const std::vector<glm::vec3>& points = slider->slideData->points;
    transform()->SetPosition(slider->entryPoint->position());
    const glm::vec3 d = Vector3::Normalize(points[1] - points[0]);
    // A slide that begins almost straight down has no usable heading, so the player and camera
    // angles stay as they are.
    if (HasHorizontalPart(d)) {
        transform()->SetRotation(Quaternion::LookRotation(glm::vec3(d.x, 0.0f, d.z)));
        _cameraTargetPitch = 10.0f;
        _cameraTargetYaw = YawOf(d);
        ApplyCameraTargetRotation();
    }
    // The ride writes positions directly, so the controller is switched off until EndSlide.
    if (_controller) _controller->SetEnabled(false);
    _isSliding = true;
    _targetCameraLocalPos = slideCameraTargetLocalPos;
    if (normalVCam) normalVCam->SetPriority(kUnusedCameraPriority);
    if (slideVCam) slideVCam->SetPriority(slideCameraPriority);
    // Placed at once, not eased, so the look target does not drift in from the previous ride. From
    // the origin along +z the defaults give (0, 0.2, 7).
    if (slideLookTarget)
        slideLookTarget->SetPosition(points[0] + d * slideLookAheadDistance + glm::vec3(0.0f, slideLookAheadHeight, 0.0f));
}

void ThirdPersonController::UpdateSliding() {
    // A slide destroyed under the rider (a stage rebuilt mid-ride) ends the ride.
    if (!currentSlider || !currentSlider->slideData) {
        EndSlide();
        return;
    }
    const float dt = engine::Time::deltaTime();
    const std::vector<glm::vec3>& points = currentSlider->slideData->points;
    const int n = static_cast<int>(points.size());

    // Progress counts points, not distance: 2.3 means 30 percent of the way from points[2] to
    // points[3]. At the default speed 5, eleven points take two seconds however far apart they
    // lie.
    slideProgress += dt * slideSpeed;
    const int i = static_cast<int>(std::floor(slideProgress));
    // Ends the ride once no segment is left, also after a long frame that skips several, so
    // points[i + 1] below stays in range.
    if (i >= n - 1) {
        EndSlide();
        return;
    }
    const glm::vec3 a = points[i];
    const glm::vec3 b = points[i + 1];
    const float f = Mathf::Clamp(slideProgress - static_cast<float>(i), 0.0f, 1.0f);
    const glm::vec3 position = a + (b - a) * f;
    transform()->SetPosition(position);

    const glm::vec3 d = Vector3::Normalize(b - a);
    if (HasHorizontalPart(d)) {
        const glm::quat goal = Quaternion::LookRotation(glm::vec3(d.x, 0.0f, d.z));
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), goal, std::min(dt * 8.0f, 1.0f)));
    }
    if (slideLookTarget) {
        // Aims up to six points ahead, stopping at the last one: with 10 points and i = 7, k is 9.
        // Looking further ahead evens out small bends.
        const int k = std::min(i + 6, n - 1);
        const glm::vec3 e = Vector3::Normalize(points[k] - position);
        const glm::vec3 goal = position + e * slideLookAheadDistance + glm::vec3(0.0f, slideLookAheadHeight, 0.0f);
        const float t = Mathf::Clamp(dt * 10.0f, 0.0f, 1.0f);
        slideLookTarget->SetPosition(Vector3::Lerp(slideLookTarget->position(), goal, t));
    }
}

// Undoes StartSlide without moving the player, so walking and gravity resume from the last ride
// position. LateUpdate then eases the camera root back.
void ThirdPersonController::EndSlide() {
    playerState = PlayerState::Normal;
    if (_controller) _controller->SetEnabled(true);
    currentSlider = nullptr;
    _targetCameraLocalPos = normalCameraTargetLocalPos;
    _isSliding = false;
    if (normalVCam) normalVCam->SetPriority(normalCameraPriority);
    if (slideVCam) slideVCam->SetPriority(kUnusedCameraPriority);
}

void ThirdPersonController::TryEnterSlide() {
    if (nearbySliders.empty()) return;
    Slider* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const glm::vec3 position = transform()->position();
    for (const engine::Ref<Slider>& slider : nearbySliders) {
        if (!slider) continue;
        const float distance = Vector3::Distance(position, slider->transform()->position());
        if (distance < best) {
            best = distance;
            nearest = slider.get();
        }
    }
    if (nearest) StartSlide(nearest);
}

engine::Routine ThirdPersonController::SlideRoutine(std::shared_ptr<SlideData> slide) {
    for (const glm::vec3& end : slide->points) {
        const glm::vec3 start = transform()->position();
        float t = 0.0f;
        while (t < 1.0f) {
            t += 2.0f * engine::Time::deltaTime();
            transform()->SetPosition(start + (end - start) * Mathf::Clamp(t, 0.0f, 1.0f));
            co_await engine::NextFrame();
        }
    }
    ExitSlide();
}

void ThirdPersonController::ExitSlide() {
    playerState = PlayerState::Normal;
    if (_controller) _controller->SetEnabled(true);
}

void ThirdPersonController::UpdateSlideCamera(const glm::vec3& currentPos, const glm::vec3& nextPos) {
    const glm::vec3 d = Vector3::Normalize(nextPos - currentPos);
    if (d.x * d.x + d.z * d.z < 1e-4f) return;
    const float dt = engine::Time::deltaTime();
    _cameraTargetYaw += Mathf::DeltaAngle(_cameraTargetYaw, YawOf(d)) * Mathf::Clamp(dt * 8.0f, 0.0f, 1.0f);
    _cameraTargetPitch += (10.0f - _cameraTargetPitch) * Mathf::Clamp(dt * 5.0f, 0.0f, 1.0f);
    ApplyCameraTargetRotation();
}

bool ThirdPersonController::IsCurrentDeviceMouse() const {
    return _playerInput && _playerInput->currentControlScheme() == engine::PlayerInput::kKeyboardMouseScheme;
}

// --- Trigger contacts ---

void ThirdPersonController::PlaySfx(int index) const {
    // Without a sound manager the water sounds are simply skipped.
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(index);
}

void ThirdPersonController::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Water")) {
        // A timer at zero makes the first movement in the water sound a step immediately.
        waterStepTimer = 0.0f;
        isInWater = true;
        PlaySfx(waterEnterSfxIndex);
    }
    if (auto* trigger = go->GetComponent<SliderTrigger>(); trigger && trigger->slider) {
        // Keeps a slide from being listed twice when it is touched through more than one trigger.
        if (std::find(nearbySliders.begin(), nearbySliders.end(), trigger->slider) == nearbySliders.end())
            nearbySliders.push_back(trigger->slider);
    }
}

void ThirdPersonController::OnTriggerStay(engine::Collider* other) {
    if (!other->gameObject()->CompareTag("Water")) return;
    isInWater = true;
    // Standing still pauses the step timer without resetting it, so the next step sounds after the
    // rest of the interval.
    if (!_input || IsZero(_input->move)) return;
    waterStepTimer -= engine::Time::deltaTime();
    if (waterStepTimer <= 0.0f) {
        PlaySfx(waterStepSfxIndex);
        waterStepTimer = waterStepInterval;
    }
}

void ThirdPersonController::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Water")) {
        isInWater = false;
        waterStepTimer = 0.0f;
        PlaySfx(waterExitSfxIndex);
    }
    // Erasing a slide that is not in the list changes nothing.
    if (auto* trigger = go->GetComponent<SliderTrigger>()) std::erase(nearbySliders, trigger->slider);
}
