#pragma once

#include <string>

namespace engine {

// The GLSL of the built-in shaders: one body in the subset shared by GLSL
// 3.30 core and GLSL ES 3.00, with only the header differing. A variant is
// lit or unlit, opaque or alpha blended; a lit one with or without
// highlights (for matt surfaces, whose highlights no frame would show); a
// dithered one draws only a share of its pixels (Material visibility).
class ShaderSources {
public:
    struct Variant {
        bool lit = true;
        bool alphaBlended = false;
        bool specular = true;
        bool dithered = false;
    };

    static std::string Vertex(const Variant& variant, bool gles);
    static std::string Fragment(const Variant& variant, bool gles);
};

}  // namespace engine
