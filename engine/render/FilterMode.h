#pragma once

namespace engine {

// How a texture is sampled between its pixels (and its mip levels).
enum class FilterMode { Point, Bilinear, Trilinear };

}  // namespace engine
