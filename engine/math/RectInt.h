#pragma once

namespace engine {

// An integer rectangle of cells: columns x .. x + width - 1 and rows
// y .. y + height - 1 (y is the grid's z).
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }

    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
