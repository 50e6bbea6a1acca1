/*
 * Keeps a list of the enabled canvases and works out how many pixels one canvas unit covers.
 * OnEnable enters a canvas and gives it a fresh order number, and OnDisable or the destructor
 * takes it out. rootCanvases filters and sorts that list on each call, and scaleFactor reads the
 * screen size each time, so neither holds a cached result that could go stale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// The pointers are not owned, so a canvas has to leave the list before it is gone. Being a
// function-local static, the list exists from its first use.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

long long NextEnableOrder() {
    static long long order = 0;
    return ++order;
}

}  // namespace

// Covers a canvas destroyed while still listed; erasing one that is absent does nothing.
Canvas::~Canvas() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    // Lower sortingOrder comes first and so lies underneath; among equals, the canvas enabled
    // later ends up on top.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->enableOrder() < b->enableOrder();
    });
    return roots;
}

void Canvas::SetReferenceResolution(const glm::vec2& resolution) {
    // scaleFactor divides by both sides, so zero must not get in.
    if (resolution.x < 1.0f || resolution.y < 1.0f) {
        Debug::LogError("Canvas '" + gameObject()->name() + "': reference resolution " + std::to_string(resolution.x) + " x " +
                        std::to_string(resolution.y) + " refused (each side must be at least 1)");
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

// The floor keeps size() from dividing by zero.
void Canvas::SetConstantScaleFactor(float scale) { constantScale_ = std::max(scale, 0.01f); }

float Canvas::scaleFactor() const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
    const glm::vec2 screen = UISystem::ScreenSize();
    // The smaller ratio wins: a 1080 x 2340 screen with a 1080 x 1080 reference gives min(1, 2.17)
    // = 1, a canvas of 1080 x 2340 units.
    if (scaleMode_ == CanvasScaleMode::Expand)
        return std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
    // Blending the logarithms keeps a screen twice as wide and half as tall
    // at scale 1 when matching halfway.
    const float widthLog = std::log2(screen.x / referenceResolution_.x);
    const float heightLog = std::log2(screen.y / referenceResolution_.y);
    // With a 1920 x 1080 reference, a 3840 x 540 screen gives logarithms 1 and -1, which blend to
    // 0 at match 0.5, hence scale 1. A 3840 x 2160 screen gives 1 and 1, hence scale 2.
    return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

Rect Canvas::pixelRect() const {
    const glm::vec2 screen = UISystem::ScreenSize();
    return Rect(0.0f, 0.0f, screen.x, screen.y);
}

// Starts at the parent, so a canvas does not count itself. Disabled canvases are passed over,
// which makes a nested canvas a root while those above it are disabled.
bool Canvas::isRootCanvas() const {
    const Transform* t = transform();
    for (Transform* up = t ? t->parent() : nullptr; up; up = up->parent())
        if (Canvas* above = up->gameObject()->GetComponent<Canvas>(); above && above->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    // A new number on each enabling moves a re-enabled canvas above others with the same
    // sortingOrder.
    enableOrder_ = NextEnableOrder();
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    if (!UISystem::Current())
        Debug::LogWarning("Canvas '" + gameObject()->name() +
                          "': no UISystem is running, so it is neither drawn nor clicked; call UISystem::Init() at start-up");
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
