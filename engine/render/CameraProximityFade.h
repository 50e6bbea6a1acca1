#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Fades out the renderers of its object and its descendants as the main
// camera comes near them, so that a camera pulled in close to what it
// follows (a player backed against a wall) never shows it from within, nor
// a screen filled by it. What counts is the distance from the main camera
// to the nearest of those renderers' boxes, 0 inside one (the nearest part,
// not the box round them all: a foot swinging back while walking does not
// bring the chest nearer): at fadeStartDistance or more they are drawn
// whole, at hiddenDistance or less not at all, and in between a share of
// their pixels that grows with the distance (Material visibility, so the
// figure stays opaque and never shows its own inside).
// Hiding is at once, so that no frame shows what a camera that close would
// cut open; otherwise the visibility changes by at most a whole fade in
// fadeTime, so that limbs swinging in and out of the band do not make it
// flicker and a camera cutting away does not pop the object back in. A
// renderer gets a material of its own the first time it fades. The render
// system runs the fades each frame before drawing, once every camera has
// moved.
class CameraProximityFade final : public Behaviour<CameraProximityFade> {
public:
    CameraProximityFade() = default;
    CameraProximityFade(const CameraProximityFade& other);  // settings only
    ~CameraProximityFade() override;

    float hiddenDistance() const { return hiddenDistance_; }
    float fadeStartDistance() const { return fadeStartDistance_; }
    // Refused with an error unless 0 <= hidden < fadeStart.
    void SetDistances(float hidden, float fadeStart);
    float fadeTime() const { return fadeTime_; }
    // Seconds for a whole fade either way (0: at once).
    void SetFadeTime(float seconds);

    // The share of the renderers' pixels drawn: 1 whole, 0 hidden.
    float visibility() const { return visibility_; }

    void OnEnable() override;
    // The renderers are drawn whole again.
    void OnDisable() override;

    // Engine internals: the render system's step before it draws.
    static void UpdateAll(float deltaTime);

private:
    // The visibility the camera's place asks for, from the nearest renderer's box.
    float WantedVisibility(const glm::vec3& eye) const;
    void Fade(const glm::vec3& eye, float deltaTime);
    void Apply(float visibility);

    float hiddenDistance_ = 0.25f;
    float fadeStartDistance_ = 0.6f;
    float fadeTime_ = 0.25f;
    float visibility_ = 1.0f;
};

}  // namespace engine
