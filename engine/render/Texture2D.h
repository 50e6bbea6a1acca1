#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FilterMode.h"
#include "engine/render/TextureWrapMode.h"

namespace engine {

// One RGBA pixel, 8 bits a channel, in sRGB like the colours artists pick.
using Color32 = glm::u8vec4;

// An image made from code: RGBA8 pixels, row 0 at the bottom. Every change
// bumps version(); the GPU copy is refreshed before the next draw that uses
// it, so there is no separate upload call.
class Texture2D {
public:
    // Sizes below 1 are refused with an error and give a 1 x 1 texture.
    Texture2D(int width, int height, bool mipChain = true, std::string name = "Texture");
    static std::shared_ptr<Texture2D> Create(int width, int height, bool mipChain = true,
                                             std::string name = "Texture");
    // A shared 1 x 1 white texture: what an untextured material samples.
    static const std::shared_ptr<Texture2D>& White();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool mipChain() const { return mipChain_; }

    // Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Exactly width x height pixels, row by row from the bottom.
    void SetPixels(std::vector<Color32> pixels);
    void Fill(Color32 color);
    const std::vector<Color32>& pixels() const { return pixels_; }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);

    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

private:
    size_t IndexOf(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
