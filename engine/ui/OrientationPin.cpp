/*
 * Picks one of two stored placements by comparing the screen's height with its width, and writes
 * it over the element's anchors, pivot, offset and size on every Apply.
 */
#include "engine/ui/OrientationPin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void OrientationPin::Set(const Placement& landscape, const Placement& portrait) {
    landscape_ = landscape;
    portrait_ = portrait;
    Apply();
}

void OrientationPin::Apply() {
    auto* rect = GetComponent<RectTransform>();
    // Without a RectTransform the placements just stay stored for a later Apply.
    if (!rect) return;
    const glm::vec2 screen = UISystem::ScreenSize();
    const Placement& placement = screen.y > screen.x ? portrait_ : landscape_;
    rect->Pin(placement.anchor, placement.offset, placement.size);
}

}  // namespace engine
