#pragma once

namespace engine {

// What a camera clears before drawing: colour and depth, depth only, nothing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

}  // namespace engine
