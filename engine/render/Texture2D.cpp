/*
 * Keeps a texture's pixels in memory and counts its changes. Setters that alter pixels or sampling
 * raise version_, while id_ stays fixed for the object's life, so the pair tells whether a copy
 * made elsewhere is out of date.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    // Atomic, so textures created on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

int CheckedSize(int size, const std::string& name) {
    if (size >= 1) return size;
    Debug::LogError("Texture2D '" + name + "': size " + std::to_string(size) + " is not positive; using 1");
    return 1;
}

}  // namespace

// Members are initialised in the order of their declaration: name_ must come before the sizes,
// whose errors quote it, and the sizes before pixels_, which is allocated from the checked values.
// Pixels start as opaque white.
Texture2D::Texture2D(int width, int height, bool mipChain, std::string name)
    : name_(std::move(name)),
      width_(CheckedSize(width, name_)),
      height_(CheckedSize(height, name_)),
      mipChain_(mipChain),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(255)),
      id_(NextTextureId()) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, bool mipChain, std::string name) {
    return std::make_shared<Texture2D>(width, height, mipChain, std::move(name));
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = Create(1, 1, false, "White");
    return white;
}

// In a 4 x 3 texture, (1, 2) gives 2 * 4 + 1 = 9, and (5, -1) is clamped to (3, 0), giving 3.
size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

Color32 Texture2D::GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void Texture2D::SetPixel(int x, int y, Color32 color) {
    pixels_[IndexOf(x, y)] = color;
    ++version_;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // A wrong count leaves both pixels and version untouched, so pixels_ keeps the size that
    // IndexOf() relies on.
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D '" + name_ + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                        std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return;
    }
    pixels_ = std::move(pixels);
    ++version_;
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    ++version_;
}

void Texture2D::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    ++version_;
}

void Texture2D::SetWrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    ++version_;
}

}  // namespace engine
