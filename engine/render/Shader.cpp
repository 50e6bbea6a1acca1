/*
 * Holds the fixed table of built-in shaders and looks them up by exact, case-sensitive name.
 * Find() hands out shared pointers to the same objects each time.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

const std::array<std::shared_ptr<const Shader>, 4>& BuiltInShaders() {
    // Built on the first call, which C++ makes thread-safe, and kept until the program ends. The
    // flags are lit, then alpha blended; blended shaders must take a queue above GeometryLast to
    // count as transparent.
    static const std::array<std::shared_ptr<const Shader>, 4> shaders = {
        std::make_shared<const Shader>("Standard", true, false, RenderQueue::Geometry),
        std::make_shared<const Shader>("Unlit", false, false, RenderQueue::Geometry),
        std::make_shared<const Shader>("Transparent", true, true, RenderQueue::Transparent),
        std::make_shared<const Shader>("Unlit/Transparent", false, true, RenderQueue::Transparent),
    };
    return shaders;
}

}  // namespace

Shader::Shader(std::string name, bool lit, bool alphaBlended, int renderQueue)
    : name_(std::move(name)), lit_(lit), alphaBlended_(alphaBlended), renderQueue_(renderQueue) {}

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    for (const auto& shader : BuiltInShaders())
        if (shader->name() == name) return shader;
    Debug::LogError("Shader not found: " + name);
    return nullptr;
}

}  // namespace engine
