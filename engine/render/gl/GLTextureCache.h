#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glad/gl.h>

namespace engine {

class Texture2D;

// The GPU copies of textures (sRGB, so that sampling returns linear
// colour), made on first use and refreshed when the texture's version changes.
class GLTextureCache {
public:
    GLTextureCache() = default;
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    void CollectUnused();
    void Clear();
    // Forgets every copy without GL calls: the context, and its textures, are gone.
    void Abandon() { textures_.clear(); }

private:
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture2D> texture;
    };
    static void Upload(const Texture2D& texture, GLuint name);

    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine
