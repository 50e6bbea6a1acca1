/*
 * Keeps one GL texture per texture id and uploads the pixels again when the version differs from
 * the one last uploaded. The cache holds its sources weakly, so it does not keep them alive;
 * CollectUnused frees the copies whose source is gone. Unless Abandon has emptied the map,
 * destruction needs the context current.
 */
#include "engine/render/gl/GLTextureCache.h"

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A mipmap filter on a texture with only its base level would leave it incomplete and sampling
// black, so those are chosen only with a mip chain.
GLint MinFilter(const Texture2D& texture) {
    const bool mips = texture.mipChain();
    switch (texture.filterMode()) {
        case FilterMode::Point: return mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        case FilterMode::Bilinear: return mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        case FilterMode::Trilinear: return mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
    return GL_LINEAR;
}

}  // namespace

GLTextureCache::~GLTextureCache() { Clear(); }

GLuint GLTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    GpuTexture& gpu = textures_[texture->id()];
    // A new entry starts at version 0, so a texture needs another version to get its first upload.
    // An upload leaves the texture bound on the active unit.
    if (gpu.version != texture->version()) {
        if (!gpu.name) glGenTextures(1, &gpu.name);
        gpu.texture = texture;
        gpu.version = texture->version();
        Upload(*texture, gpu.name);
    }
    return gpu.name;
}

void GLTextureCache::Upload(const Texture2D& texture, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    // Has to follow the upload of level 0, from which the smaller levels are made.
    if (texture.mipChain()) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
}

void GLTextureCache::CollectUnused() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.texture.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

void GLTextureCache::Clear() {
    for (auto& [id, gpu] : textures_) glDeleteTextures(1, &gpu.name);
    textures_.clear();
}

}  // namespace engine
