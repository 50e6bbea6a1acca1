#pragma once

namespace engine {

// What the last interface pass drew.
struct UIStats {
    int canvases = 0;
    int quads = 0;
    int drawCalls = 0;
    int labels = 0;  // immediate-mode labels
};

}  // namespace engine
