#pragma once

namespace engine {

// Mouse buttons by their index in the button queries (Input::GetMouseButton(0) is the left one).
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

constexpr int kMouseButtonCount = 3;

}  // namespace engine
