#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/MapModel/CeilingDividerData.h"
#include "Scripts/MapModel/Direction.h"

// Where two neighbouring cells have ceilings at different heights, the
// vertical face between them must be closed, or the void above the lower
// ceiling shows from below. A wall closes it up to the wall's top; divider
// panels close what they cover.
class CeilingSteps {
public:
    // An open stretch of the face between cell and its neighbour toward side
    // (East or North), from bottom to top.
    struct Step {
        glm::ivec2 cell{0};
        Direction side = Direction::East;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    // Every stretch of every step that no wall and no divider closes, in the
    // dividers' scan order (x outer, z inner; East before North).
    static std::vector<Step> Open(const HallGeometry& hall, const std::vector<CeilingDividerData>& dividers);
    // Panels one level high that close the step, stacked down from its top.
    static std::vector<CeilingDividerData> Panels(const Step& step, float cellSize);
};
