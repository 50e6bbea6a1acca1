#pragma once

namespace engine {

// Drawing order of materials: lower queues draw first. Queues above
// GeometryLast form the transparent pass, drawn after every opaque object,
// back to front.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int GeometryLast = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;

    static bool IsTransparent(int queue) { return queue > GeometryLast; }
};

}  // namespace engine
