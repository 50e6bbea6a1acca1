#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class RenderBatch;

// One instanced draw of a batch's mesh and material: count instances from
// first, read either from the batch's own instance data (kept on the GPU
// between frames) or from the frame's stream (made for this frame only).
struct DrawCommand {
    const RenderBatch* batch = nullptr;
    bool fromStream = false;
    int first = 0;
    int count = 0;
    int queue = 0;       // the material's render queue
    float depth = 0.0f;  // distance from the camera, for sorting
};

// What one camera draws, in order: opaque commands, then transparent ones.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<glm::mat4> stream;

    void Clear() {
        commands.clear();
        stream.clear();
    }
};

}  // namespace engine
