#pragma once

// Compass directions of the grid; North is +z, East is +x.
enum class Direction : int { North = 0, South = 1, East = 2, West = 3 };
