#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glad/gl.h>

namespace engine {

class Texture2D;

// The interface's GPU copies of textures (sRGB), made on first use and
// refreshed when a texture's version changes.
class UITextureCache {
public:
    UITextureCache() = default;
    ~UITextureCache();
    UITextureCache(const UITextureCache&) = delete;
    UITextureCache& operator=(const UITextureCache&) = delete;

    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    void CollectUnused();
    // Deletes every copy; the GL context must be current.
    void Release();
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
