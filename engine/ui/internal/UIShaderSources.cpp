#include "engine/ui/internal/UIShaderSources.h"

namespace engine {
namespace {

const char* const kVertexBody = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in float aMode;

uniform vec2 uScreenSize;

out vec2 vUV;
out vec2 vLocal;
out vec4 vShape;
out vec4 vColor;
out float vMode;

void main() {
    vUV = aUV;
    vLocal = aLocal;
    vShape = aShape;
    vColor = aColor;
    vMode = aMode;
    // Pixels from the top-left corner to clip space.
    vec2 clip = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
    gl_Position = vec4(clip, 0.0, 1.0);
}
)";

const char* const kFragmentBody = R"(
in vec2 vUV;
in vec2 vLocal;
in vec4 vShape;
in vec4 vColor;
in float vMode;

uniform sampler2D uTexture;
uniform sampler2D uGlyphs;

out vec4 fragColor;

// How much of the pixel the rounded rectangle covers: its signed distance
// (vShape: half size, corner radius) spread over the edge's softness, at
// least one pixel so that edges are antialiased.
float ShapeCoverage() {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float distanceOut = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    return clamp(0.5 - distanceOut / max(vShape.w, 1.0), 0.0, 1.0);
}

void main() {
    // Sampled outside the branches: derivatives need every pixel of a quad.
    vec4 image = texture(uTexture, vUV);
    float glyphDistance = texture(uGlyphs, vUV).a;
    float edge = max(fwidth(glyphDistance) * 0.7, 0.001);
    vec4 color = vColor;
    if (vMode > 1.5) {
        color.a *= smoothstep(0.5 - edge, 0.5 + edge, glyphDistance);
    } else {
        if (vMode > 0.5) {
            // The texture is stored sRGB and sampled linear; the frame holds sRGB.
            color *= vec4(pow(image.rgb, vec3(1.0 / 2.2)), image.a);
        }
        color.a *= ShapeCoverage();
    }
    fragColor = color;
}
)";

std::string Header(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" : "#version 330 core\n";
}

}  // namespace

std::string UIShaderSources::Vertex(bool gles) { return Header(gles) + kVertexBody; }

std::string UIShaderSources::Fragment(bool gles) { return Header(gles) + kFragmentBody; }

}  // namespace engine
