#pragma once

#include <string>

namespace engine {

// The interface shader: screen-pixel quads that are rounded rectangles
// (solid or textured, antialiased or blurred at the edge) or distance-field
// glyphs. One body for GLSL 3.30 core and GLSL ES 3.00.
class UIShaderSources {
public:
    static std::string Vertex(bool gles);
    static std::string Fragment(bool gles);
};

}  // namespace engine
