/*
 * Builds GLSL source by putting a header, with the version line and a set of #define switches, in
 * front of a fixed vertex or fragment body. The fragment body tests the switches, so one text
 * serves lit, unlit, blended and dithered surfaces. The two stages meet through the v-prefixed
 * outputs, whose names and types must match. Attribute locations and uniform names are likewise
 * shared with the code that feeds the program, so a rename here needs one there.
 */
#include "engine/render/internal/ShaderSources.h"

namespace engine {
namespace {

// The model matrix comes in as four columns at locations 4 to 7. The normal formula holds for
// rotation times scale, not for shear: with scale (2, 1, 1), normal (1, 1, 0) is divided by (4, 1,
// 1) and multiplied back to (0.5, 1, 0), leaning away from the stretched axis. It is not unit
// length, so the fragment stage normalises it. The 1e-12 floor covers an axis scaled to zero.
// Texture coordinates are scaled by xy, then shifted by zw: (2, 2, 0.5, 0) takes (0.25, 0.5) to
// (1, 1).
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of rotation times scale without inverting:
    // M S^-2 = R S^-1, the squared scales being the squared column lengths.
    vec3 squaredScale = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                             dot(aModel2.xyz, aModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(squaredScale, vec3(1e-12)));
    vWorldPosition = world.xyz;
    vUV = aUV * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Precision: positions, distances and highlights are highp (a world of
// hundreds of metres, highlight powers in the thousands); light colours,
// diffuse sums and the final colour are mediump, where half floats lose
// nothing an 8-bit frame shows.
const char* const kFragmentBody = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUV;
in mediump vec4 vColor;

out mediump vec4 fragColor;

uniform sampler2D uMainTexture;
uniform mediump vec4 uColor;
uniform mediump vec3 uEmission;
uniform vec3 uCameraPosition;
uniform mediump vec3 uFogColor;
uniform vec3 uFogParams;

#ifdef DITHERED
// A share of the pixels, spread evenly: a pixel is drawn when its place in
// the 4 x 4 ordered pattern comes below visibility x 16.
uniform mediump float uVisibility;
const mediump float kDitherOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                                 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
#endif

#ifdef LIT
// The highlight's power and its peak (normalised Blinn-Phong: tighter
// highlights are brighter, not dimmer), from the material's smoothness.
uniform vec2 uSpecular;
uniform mediump vec3 uAmbientSky;
uniform mediump vec3 uAmbientGround;
uniform vec3 uSunDirection;
uniform mediump vec3 uSunColor;
// Point lights: a grid of boxes lists, per cell, the numbers (from 1; 0
// ends the list) of the lights that reach it, two texels a cell, the slices
// of height one above the other; a data texture holds each light's position
// and inverse squared range (row 0) and colour (row 1).
uniform usampler2D uLightGrid;
uniform sampler2D uLightData;
uniform vec3 uLightGridOrigin;
uniform vec3 uLightGridScale;
uniform ivec3 uLightGridSize;

struct Surface {
    vec3 normal;
    vec3 toEye;
};

void AddLight(Surface s, vec3 toLight, mediump vec3 radiance, inout mediump vec3 diffuse,
              inout mediump vec3 specular) {
    mediump float lambert = max(dot(s.normal, toLight), 0.0);
    diffuse += radiance * lambert;
#ifdef SPECULAR
    vec3 halfway = normalize(toLight + s.toEye);
    float highlight = pow(max(dot(s.normal, halfway), 0.0), uSpecular.x) * uSpecular.y;
    specular += radiance * (highlight * min(lambert * 4.0, 1.0));
#endif
}

void AddPointLights(Surface s, inout mediump vec3 diffuse, inout mediump vec3 specular) {
    ivec3 cell = ivec3(floor((vWorldPosition - uLightGridOrigin) * uLightGridScale));
    if (any(lessThan(cell, ivec3(0))) || any(greaterThanEqual(cell, uLightGridSize))) return;
    int row = cell.y * uLightGridSize.z + cell.z;
    for (int part = 0; part < 2; ++part) {
        uvec4 numbers = texelFetch(uLightGrid, ivec2(cell.x * 2 + part, row), 0);
        for (int k = 0; k < 4; ++k) {
            int number = int(numbers[k]);
            if (number == 0) return;
            vec4 place = texelFetch(uLightData, ivec2(number - 1, 0), 0);
            mediump vec3 radiance = texelFetch(uLightData, ivec2(number - 1, 1), 0).rgb;
            vec3 offset = place.xyz - vWorldPosition;
            float squaredDistance = dot(offset, offset);
            mediump float fade = clamp(1.0 - squaredDistance * place.w, 0.0, 1.0);
            vec3 toLight = offset * inversesqrt(max(squaredDistance, 1e-8));
            AddLight(s, toLight, radiance * (fade * fade), diffuse, specular);
        }
    }
}
#endif

void main() {
#ifdef DITHERED
    ivec2 place = ivec2(gl_FragCoord.xy) & 3;
    if (kDitherOrder[place.y * 4 + place.x] >= uVisibility * 16.0) discard;
#endif
    mediump vec4 albedo = texture(uMainTexture, vUV) * uColor * vColor;
    mediump vec3 color = albedo.rgb;
    mediump float alpha = albedo.a;
#ifdef LIT
    Surface s;
    // A double-sided surface seen from behind is lit from behind.
    s.normal = gl_FrontFacing ? normalize(vNormal) : -normalize(vNormal);
    s.toEye = normalize(uCameraPosition - vWorldPosition);
    mediump vec3 diffuse = mix(uAmbientGround, uAmbientSky, s.normal.y * 0.5 + 0.5);
    mediump vec3 specular = vec3(0.0);
    AddLight(s, uSunDirection, uSunColor, diffuse, specular);
    AddPointLights(s, diffuse, specular);
    color = albedo.rgb * diffuse + specular;
#ifdef ALPHA_BLEND
    // Glancing views and highlights show more surface and less of what is behind.
    mediump float fresnel = pow(1.0 - max(dot(s.normal, s.toEye), 0.0), 5.0);
    alpha = clamp(alpha + fresnel * (1.0 - alpha) * 0.8 + dot(specular, vec3(0.3, 0.59, 0.11)), 0.0, 1.0);
#endif
#endif
    color += uEmission;
    if (uFogParams.x > 0.5) {
        mediump float fog = clamp((distance(uCameraPosition, vWorldPosition) - uFogParams.y) * uFogParams.z, 0.0, 1.0);
        color = mix(color, uFogColor, fog);
    }
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), alpha);
}
)";

// GLSL wants #version ahead of all other code, so this text must come before the body, and the
// switches must be defined before the body tests them.
std::string Header(const ShaderSources::Variant& variant, bool gles) {
    // GLES has no default precision for floats in fragment shaders, nor for usampler2D, so they
    // are declared here; the body then lowers single values to mediump.
    std::string header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                "precision highp sampler2D;\nprecision highp usampler2D;\n"
                              : "#version 330 core\n";
    // Without LIT the colour is texture times tint plus emission, then fog, and the light uniforms
    // are not declared.
    if (variant.lit) header += "#define LIT 1\n";
    // The body tests ALPHA_BLEND inside its LIT part, so an unlit surface keeps its plain alpha.
    // On a lit one, alpha 0.2 stays 0.2 face on and rises to 0.2 + 0.8 * 0.8 = 0.84 edge on,
    // before highlights add to it.
    if (variant.alphaBlended) header += "#define ALPHA_BLEND 1\n";
    // Highlights are computed only in lit code, so unlit variants yield the same text whether
    // specular is set or not. The highlight fades in with the diffuse term: at 0.1 it has 0.4 of
    // its strength, from 0.25 on all of it.
    if (variant.lit && variant.specular) header += "#define SPECULAR 1\n";
    // At visibility 0.5 the limit is 8, so 8 of every 16 pixels are drawn; at 1 all are, at 0
    // none.
    if (variant.dithered) header += "#define DITHERED 1\n";
    return header;
}

}  // namespace

std::string ShaderSources::Vertex(const Variant& variant, bool gles) { return Header(variant, gles) + kVertexBody; }

// The point light loop relies on LightGrid's layout: eight numbers a cell make two texels of four,
// the first 0 ends the list, and number n is read from column n - 1. The grid scale is multiplied,
// so it must be the inverse of the cell size. A light of range 10 has 0.01 as inverse squared
// range; at distance 5 it fades to (1 - 0.25) squared, about 0.56, and at 10 to nothing.
std::string ShaderSources::Fragment(const Variant& variant, bool gles) {
    // Light, emission and fog are mixed before the 1 / 2.2 power, which turns 0.5 into about 0.73.
    // Fog starts at uFogParams.y and grows by z per unit: start 20 and 0.01 give half fog at
    // distance 70.
    return Header(variant, gles) + kFragmentBody;
}

}  // namespace engine
