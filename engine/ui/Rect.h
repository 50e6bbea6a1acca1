#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle on the screen, in pixels, with the origin at the
// top-left corner of the window and y growing downwards (the convention of
// every screen position in the interface: pointers, layout, debug labels).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return Rect(min.x, min.y, max.x - min.x, max.y - min.y);
    }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Edges included at the top-left, excluded at the bottom-right, so that
    // two rectangles side by side never both hold a point.
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // The same rectangle grown by amount on every side (shrunk when negative).
    Rect Expanded(float amount) const {
        return Rect(x - amount, y - amount, width + 2.0f * amount, height + 2.0f * amount);
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
