#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/GUILabel.h"
#include "engine/ui/LabelStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

// Immediate-mode drawing for development aids: called during the interface
// pass (from ImmediateGUI::OnGUI or a callback added here), each call draws
// for that frame only, over every canvas. Rectangles are in pixels from the
// window's top-left corner; text wraps at the rectangle's width, and lines
// starting below its bottom edge are left out.
class DebugGUI {
public:
    static void Label(const Rect& rect, const std::string& text, const LabelStyle& style = {});

    // Runs onGUI in every interface pass until removed; 0 when no UISystem runs.
    static int AddCallback(std::function<void()> onGUI);
    static void RemoveCallback(int id);

    // The labels of the last pass, in the order they were asked for.
    static const std::vector<GUILabel>& LastFrameLabels();
};

}  // namespace engine
