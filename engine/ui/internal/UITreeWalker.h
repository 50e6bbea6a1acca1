#pragma once

#include <functional>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// An object of an interface tree as the walk reaches it: its rectangle in
// pixels and what the canvas groups on it and above it give.
struct UIElement {
    GameObject* object = nullptr;
    Rect rect;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Walks a canvas's tree in drawing order: the canvas object, then each
// child before its own children, siblings in order. Inactive objects are
// skipped with everything below them.
class UITreeWalker {
public:
    static void Walk(const Canvas& canvas, const std::function<void(const UIElement&)>& visit);
};

}  // namespace engine
