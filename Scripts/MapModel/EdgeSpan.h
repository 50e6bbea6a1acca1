#pragma once

#include <glm/glm.hpp>

// A straight segment on the grid plane, in cells: x is the grid's x, y the
// grid's z. Used for the walls two partitions share. Every property is
// computed from the two ends when asked.
struct EdgeSpan {
    glm::vec2 start{0.0f, 0.0f};
    glm::vec2 end{0.0f, 0.0f};

    float Length() const;
    // The unit vector from start to end; (0, 0) when the length is 1e-5 or less.
    glm::vec2 Direction() const;
    // Runs along the grid's z: the ends' x differ by less than 0.01.
    bool IsVertical() const;
    // Runs along the grid's x: the ends' y differ by less than 0.01.
    bool IsHorizontal() const;
    float MinX() const;
    float MaxX() const;
    float MinY() const;
    float MaxY() const;

    static EdgeSpan Create(const glm::vec2& a, const glm::vec2& b);
    // From (x, yMin) to (x, yMax).
    static EdgeSpan CreateVertical(float x, float yMin, float yMax);
    // From (xMin, y) to (xMax, y).
    static EdgeSpan CreateHorizontal(float y, float xMin, float xMax);
};
