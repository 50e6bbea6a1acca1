#pragma once

#include <memory>
#include <string>

namespace engine {

// A way of drawing, looked up by name. The built-in shaders:
//   "Standard"          lit (ambient, a directional light, point lights,
//                       specular), opaque
//   "Unlit"             colour and texture only, opaque
//   "Transparent"       lit and alpha blended, in the transparent queue
//   "Unlit/Transparent" unlit and alpha blended, in the transparent queue
// Shaders are immutable and shared; materials hold them by pointer.
class Shader {
public:
    // None, with an error in the log, for an unknown name.
    static std::shared_ptr<const Shader> Find(const std::string& name);

    const std::string& name() const { return name_; }
    bool isLit() const { return lit_; }
    bool isAlphaBlended() const { return alphaBlended_; }
    // The queue of materials made with this shader that set none of their own.
    int renderQueue() const { return renderQueue_; }

    Shader(std::string name, bool lit, bool alphaBlended, int renderQueue);

private:
    std::string name_;
    bool lit_;
    bool alphaBlended_;
    int renderQueue_;
};

}  // namespace engine
