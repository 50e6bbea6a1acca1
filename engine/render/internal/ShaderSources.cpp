#include "engine/render/internal/ShaderSources.h"

namespace engine {
namespace {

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

const char* const kFragmentBody = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;

out vec4 fragColor;

uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogParams;

#ifdef LIT
uniform float uSmoothness;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
// Point lights: a grid over the ground plane lists, per cell, the numbers
// (from 1; 0 ends the list) of the lights that reach it; a data texture
// holds each light's position and range (row 0) and colour (row 1).
uniform usampler2D uLightGrid;
uniform sampler2D uLightData;
uniform vec3 uLightGridArea;
uniform ivec2 uLightGridSize;

struct Surface {
    vec3 normal;
    vec3 toEye;
    float specularPower;
    float specularStrength;
};

void AddLight(Surface s, vec3 toLight, vec3 radiance, inout vec3 diffuse, inout vec3 specular) {
    float lambert = max(dot(s.normal, toLight), 0.0);
    vec3 halfway = normalize(toLight + s.toEye);
    // Normalised Blinn-Phong: tighter highlights are brighter, not dimmer.
    float highlight = pow(max(dot(s.normal, halfway), 0.0), s.specularPower) * s.specularStrength *
                      (s.specularPower + 2.0) * 0.125;
    diffuse += radiance * lambert;
    specular += radiance * highlight * min(lambert * 4.0, 1.0);
}

void AddPointLights(Surface s, inout vec3 diffuse, inout vec3 specular) {
    ivec2 cell = ivec2(floor((vWorldPosition.xz - uLightGridArea.xy) * uLightGridArea.z));
    if (cell.x < 0 || cell.y < 0 || cell.x >= uLightGridSize.x || cell.y >= uLightGridSize.y) return;
    for (int part = 0; part < 2; ++part) {
        uvec4 numbers = texelFetch(uLightGrid, ivec2(cell.x * 2 + part, cell.y), 0);
        for (int k = 0; k < 4; ++k) {
            int number = int(numbers[k]);
            if (number == 0) return;
            vec4 positionRange = texelFetch(uLightData, ivec2(number - 1, 0), 0);
            vec3 radiance = texelFetch(uLightData, ivec2(number - 1, 1), 0).rgb;
            vec3 offset = positionRange.xyz - vWorldPosition;
            float squaredDistance = dot(offset, offset);
            float fade = clamp(1.0 - squaredDistance / (positionRange.w * positionRange.w), 0.0, 1.0);
            if (fade <= 0.0) continue;
            vec3 toLight = offset * inversesqrt(max(squaredDistance, 1e-8));
            AddLight(s, toLight, radiance * fade * fade, diffuse, specular);
        }
    }
}
#endif

void main() {
    vec4 albedo = texture(uMainTexture, vUV) * uColor * vColor;
    vec3 color = albedo.rgb;
    float alpha = albedo.a;
#ifdef LIT
    Surface s;
    // A double-sided surface seen from behind is lit from behind.
    s.normal = gl_FrontFacing ? normalize(vNormal) : -normalize(vNormal);
    s.toEye = normalize(uCameraPosition - vWorldPosition);
    s.specularPower = exp2(1.0 + 10.0 * uSmoothness);
    s.specularStrength = uSmoothness * uSmoothness;
    vec3 diffuse = mix(uAmbientGround, uAmbientSky, s.normal.y * 0.5 + 0.5);
    vec3 specular = vec3(0.0);
    AddLight(s, uSunDirection, uSunColor, diffuse, specular);
    AddPointLights(s, diffuse, specular);
    color = albedo.rgb * diffuse + specular;
#ifdef ALPHA_BLEND
    // Glancing views and highlights show more surface and less of what is behind.
    float fresnel = pow(1.0 - max(dot(s.normal, s.toEye), 0.0), 5.0);
    alpha = clamp(alpha + fresnel * (1.0 - alpha) * 0.8 + dot(specular, vec3(0.3, 0.59, 0.11)), 0.0, 1.0);
#endif
#endif
    color += uEmission;
    if (uFogParams.x > 0.5) {
        float fog = clamp((distance(uCameraPosition, vWorldPosition) - uFogParams.y) * uFogParams.z, 0.0, 1.0);
        color = mix(color, uFogColor, fog);
    }
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), alpha);
}
)";

std::string Header(const ShaderSources::Variant& variant, bool gles) {
    std::string header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                "precision highp sampler2D;\nprecision highp usampler2D;\n"
                              : "#version 330 core\n";
    if (variant.lit) header += "#define LIT 1\n";
    if (variant.alphaBlended) header += "#define ALPHA_BLEND 1\n";
    return header;
}

}  // namespace

std::string ShaderSources::Vertex(const Variant& variant, bool gles) { return Header(variant, gles) + kVertexBody; }

std::string ShaderSources::Fragment(const Variant& variant, bool gles) {
    return Header(variant, gles) + kFragmentBody;
}

}  // namespace engine
