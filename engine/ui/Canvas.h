#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class CanvasScaleMode {
    // One canvas unit is scaleFactor pixels, whatever the screen.
    ConstantPixelSize,
    // The canvas keeps the reference resolution's proportions of the
    // screen: its units grow and shrink with the screen's width, its height
    // or a blend of the two (matchWidthOrHeight).
    ScaleWithScreenSize,
    // The reference resolution scaled as large as it fits inside the
    // screen: the canvas is the reference size along one side and longer
    // along the other. A square reference makes the screen's shorter side
    // that many units whichever way the screen is turned, so one layout
    // serves a phone held upright or sideways.
    Expand,
};

// The root of an interface drawn over the 3D view: every object below it
// (children, grandchildren, ...) with a RectTransform is laid out inside the
// full window and drawn after the cameras, parents before children, siblings
// in order. Layout values below a canvas are in canvas units; the canvas
// turns them into pixels by its scale factor, so one layout fits a desktop
// window and a phone in either orientation. Canvases are drawn in the order
// of sortingOrder (higher on top), then in the order they were enabled. A
// canvas below another canvas is part of that one's tree.
class Canvas final : public Behaviour<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;  // settings only
    ~Canvas() override;

    // Enabled canvases on active objects that have no canvas above them, in
    // drawing order (bottom first).
    static std::vector<Canvas*> rootCanvases();

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    // The resolution the layout was designed for (ScaleWithScreenSize, Expand);
    // components below 1 are refused.
    const glm::vec2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution);
    // 0 follows the screen's width, 1 its height, between blends them
    // logarithmically (ScaleWithScreenSize). Clamped to 0 .. 1.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // Pixels per unit under ConstantPixelSize; at least 0.01.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float scale);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The whole screen in pixels: the rectangle the canvas lays out in.
    Rect pixelRect() const;
    // The canvas's size in its own units.
    glm::vec2 size() const { return pixelRect().size() / scaleFactor(); }
    // A canvas at the top of its tree (none of its ancestors holds an enabled one).
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine internals: the order canvases were enabled in.
    long long enableOrder() const { return enableOrder_; }

private:
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    float constantScale_ = 1.0f;
    int sortingOrder_ = 0;
    long long enableOrder_ = 0;
};

}  // namespace engine
