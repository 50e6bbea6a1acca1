/*
 * Measures and builds wall segments on the grid plane, computing each property from the two ends
 * on every call, so changing an end leaves nothing stale.
 */
#include "Scripts/MapModel/EdgeSpan.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment shorter than this in both axes counts as vertical and horizontal at once.
constexpr float kAxisTolerance = 0.01f;
// Keeps Direction from dividing by zero or by a length that is mere rounding noise.
constexpr float kMinDirectionLength = 1e-5f;

}  // namespace

float EdgeSpan::Length() const {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    return std::sqrt(dx * dx + dy * dy);
}

glm::vec2 EdgeSpan::Direction() const {
    const float length = Length();
    return length > kMinDirectionLength ? (end - start) / length : glm::vec2(0.0f, 0.0f);
}

bool EdgeSpan::IsVertical() const {
    return std::fabs(start.x - end.x) < kAxisTolerance;
}

bool EdgeSpan::IsHorizontal() const {
    return std::fabs(start.y - end.y) < kAxisTolerance;
}

// The factories keep the ends in the order given, so start need not be the smaller one.
float EdgeSpan::MinX() const {
    return std::min(start.x, end.x);
}

float EdgeSpan::MaxX() const {
    return std::max(start.x, end.x);
}

float EdgeSpan::MinY() const {
    return std::min(start.y, end.y);
}

float EdgeSpan::MaxY() const {
    return std::max(start.y, end.y);
}

EdgeSpan EdgeSpan::Create(const glm::vec2& a, const glm::vec2& b) {
    return EdgeSpan{a, b};
}

EdgeSpan EdgeSpan::CreateVertical(float x, float yMin, float yMax) {
    return EdgeSpan{glm::vec2(x, yMin), glm::vec2(x, yMax)};
}

EdgeSpan EdgeSpan::CreateHorizontal(float y, float xMin, float xMax) {
    return EdgeSpan{glm::vec2(xMin, y), glm::vec2(xMax, y)};
}
