#pragma once

// Sides of a cell as a bit set (rails in edgeMap, wall openings in holeMap).
enum class EdgeFlags : int { None = 0, North = 1, South = 2, East = 4, West = 8 };

constexpr EdgeFlags operator|(EdgeFlags a, EdgeFlags b) {
    return static_cast<EdgeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EdgeFlags operator&(EdgeFlags a, EdgeFlags b) {
    return static_cast<EdgeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

// Complement within the four side bits, so ~None is all four sides.
constexpr EdgeFlags operator~(EdgeFlags a) {
    return static_cast<EdgeFlags>(~static_cast<int>(a) & 15);
}

constexpr EdgeFlags& operator|=(EdgeFlags& a, EdgeFlags b) {
    return a = a | b;
}

constexpr EdgeFlags& operator&=(EdgeFlags& a, EdgeFlags b) {
    return a = a & b;
}
