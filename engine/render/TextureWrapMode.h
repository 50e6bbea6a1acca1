#pragma once

namespace engine {

// What a texture shows outside its 0..1 coordinates.
enum class TextureWrapMode { Repeat, Clamp };

}  // namespace engine
