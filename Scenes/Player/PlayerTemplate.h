#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

class PoolMapBuilder;

// The player object as scene data: a capsule character controller sized to
// the 1.8-unit figure, the action-based player input feeding
// CharacterInputs, the ThirdPersonController with its settings, the animated
// figure (its animator on the player object, so that footstep and landing
// events reach the controller), the camera root that the normal follow
// camera tracks (kept out of the level's walls), the figure's fading while
// that camera is pulled in close to it, a slide camera looking at the
// slide look target, and the footstep and landing clips. Tagged
// "Player"; on a layer of its own so that its ground check never finds its
// own capsule.
//
// The normal virtual camera needs a main camera with a CameraBrain (tag
// "MainCamera") and the VirtualCameraSystem to be seen.
class PlayerTemplate {
public:
    static constexpr int kLayer = 8;
    // Everything the player stands on: every layer but its own.
    static constexpr int kGroundLayers = ~(1 << kLayer);
    // What the follow camera keeps out of: the level, not the player itself
    // nor what is meant to be seen through.
    static constexpr int kCameraObstacleLayers = kGroundLayers & engine::Physics::DefaultRaycastLayers;

    static constexpr const char* kCameraRoot = "PlayerCameraRoot";
    static constexpr const char* kFollowCamera = "PlayerFollowCamera";
    static constexpr const char* kSlideCamera = "SlideCamera";
    static constexpr const char* kSlideLookTarget = "SlideLookTarget";

    // A template named "Player"; instantiate it at the start.
    static engine::GameObject* Create();
    // A running player at a world position (tests, tools).
    static engine::GameObject* Spawn(const glm::vec3& position);
    // A running player 1.5 units above the start cell of the builder's map,
    // as the stage load places it; the builder keeps it for later builds.
    static engine::GameObject* SpawnAtStart(PoolMapBuilder& builder);
};
