#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Shader;
class Texture2D;

// How a surface looks: a shader and its settings. Shared by pointer between
// renderers; renderers that share a mesh and a material are drawn together,
// so prefer sharing one material to many equal copies. Colours are sRGB
// (what a colour picker shows), alpha 1 opaque.
class Material {
public:
    // A missing shader is reported and replaced by "Standard".
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = "New Material");
    // A copy of every setting, name included; a material of its own.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // Made from a shader looked up by name ("Standard" when it is unknown).
    static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = "New Material");
    // What a renderer without a material draws with: "Standard", light grey.
    static const std::shared_ptr<Material>& Default();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The log's form of a material: its name followed by " (Material)".
    std::string ToString() const { return name_ + " (Material)"; }

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader);

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // Light the surface gives off by itself, added after lighting (sRGB,
    // may exceed 1 for a glow).
    const glm::vec3& emissionColor() const { return emission_; }
    void SetEmissionColor(const glm::vec3& emission) { emission_ = emission; }
    // 0 matt to 1 mirror-like: the size and strength of the highlights.
    float smoothness() const { return smoothness_; }
    void SetSmoothness(float smoothness);

    // Multiplies the colour; none samples white.
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    // UV = mesh UV * scale + offset; a scale of (4, 4) repeats the texture four times.
    const glm::vec2& mainTextureScale() const { return textureScale_; }
    void SetMainTextureScale(const glm::vec2& scale) { textureScale_ = scale; }
    const glm::vec2& mainTextureOffset() const { return textureOffset_; }
    void SetMainTextureOffset(const glm::vec2& offset) { textureOffset_ = offset; }

    // Back faces are drawn too (lit as seen from behind): for surfaces seen
    // from both sides, such as a slide tube or a water surface seen from below.
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

    // How much of the surface is drawn, to fade an object without making it
    // transparent: 1 all of it, 0 nothing (it is not drawn at all), and in
    // between that share of its pixels in a fine fixed screen pattern. The
    // drawn pixels stay opaque (depth-tested and written, no sorting), so a
    // fading figure never shows its far parts through its near ones.
    float visibility() const { return visibility_; }
    void SetVisibility(float visibility);

    // The shader's queue unless one was set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const;

    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::shared_ptr<const Shader> shader_;
    glm::vec4 color_{1.0f};
    glm::vec3 emission_{0.0f};
    float smoothness_ = 0.3f;
    std::shared_ptr<Texture2D> mainTexture_;
    glm::vec2 textureScale_{1.0f};
    glm::vec2 textureOffset_{0.0f};
    int renderQueue_ = -1;
    bool doubleSided_ = false;
    float visibility_ = 1.0f;
    std::uint64_t id_;
};

}  // namespace engine
