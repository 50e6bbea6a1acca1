#pragma once

namespace engine {

// What the last frame drew, over every camera.
struct RenderStats {
    int drawCalls = 0;
    // Objects sent to the GPU, once per camera that drew them: those whose
    // boxes are in view.
    int instances = 0;
    long long triangles = 0;
    int batches = 0;    // groups of renderers sharing a mesh and a material
    int cameras = 0;
    // CPU time of building and submitting the frame (culling, batching and
    // the GL calls), before it is shown; the GPU may still be working.
    double submitMilliseconds = 0.0;
};

}  // namespace engine
