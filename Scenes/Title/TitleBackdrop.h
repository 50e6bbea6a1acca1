#pragma once

namespace engine {
class GameObject;
}

// The title screens' backdrop drawn with interface shapes: a night-blue hall
// above a tiled pool with its lane lines.
class TitleBackdrop {
public:
    static void Build(engine::GameObject* canvas);
};
