#pragma once

#include <string>

#include "engine/ui/LabelStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

// A label asked for during an immediate-mode pass.
struct GUILabel {
    Rect rect;  // pixels from the top-left corner
    std::string text;
    LabelStyle style;
};

}  // namespace engine
