/*
 * Keeps a material's settings within their ranges and gives every material, copies included, an id
 * of its own. A null shader is swapped for Standard both at construction and in SetShader, because
 * renderQueue reads the shader without a check. Queue and transparency are worked out on each
 * call, so a new shader or queue counts at once.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Atomic, so materials made on different threads still get different ids.
std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<const Shader> OrStandard(std::shared_ptr<const Shader> shader, const std::string& materialName) {
    if (shader) return shader;
    Debug::LogError("Material '" + materialName + "' has no shader; using Standard");
    return Shader::Find("Standard");
}

}  // namespace

// OrStandard reads name_, which is set by then only because the class declares name_ before
// shader_; keep that order.
Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : name_(std::move(name)), shader_(OrStandard(std::move(shader), name_)), id_(NextMaterialId()) {}

// Written out because id_ must be new, so a field added to the class must be added here or copies
// lose it. The shader and the texture are shared with the original, not duplicated.
Material::Material(const Material& other)
    : name_(other.name_),
      shader_(other.shader_),
      color_(other.color_),
      emission_(other.emission_),
      smoothness_(other.smoothness_),
      mainTexture_(other.mainTexture_),
      textureScale_(other.textureScale_),
      textureOffset_(other.textureOffset_),
      renderQueue_(other.renderQueue_),
      doubleSided_(other.doubleSided_),
      visibility_(other.visibility_),
      id_(NextMaterialId()) {}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

// One object for all who ask: changing it changes everything drawn with it.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Create("Standard", "Default-Material");
        m->SetColor(glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        return m;
    }();
    return material;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) { shader_ = OrStandard(std::move(shader), name_); }

void Material::SetSmoothness(float smoothness) { smoothness_ = std::clamp(smoothness, 0.0f, 1.0f); }

// A NaN would draw nothing or everything by chance of comparison: it is drawn whole.
void Material::SetVisibility(float visibility) {
    visibility_ = std::isnan(visibility) ? 1.0f : std::clamp(visibility, 0.0f, 1.0f);
}

// Any negative queue, not just -1, falls back to the shader's.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

// The queue alone decides: a colour with alpha 0.5 does not by itself make a material transparent.
bool Material::isTransparent() const { return RenderQueue::IsTransparent(renderQueue()); }

}  // namespace engine
