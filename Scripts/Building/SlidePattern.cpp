/*
 * Samples four kinds of centre line between two points. Each shape first passes its end through
 * FixEnd, then steps a fraction t from 0 to 1 and places a point for it. The shapes differ only in
 * what they add to the straight segment or how they spread the height along it.
 */
#include "Scripts/Building/SlidePattern.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace {

float Fraction(int i, int resolution) {
    // Both are cast first, as integer division would give 0 for every i below the resolution.
    return static_cast<float>(i) / static_cast<float>(resolution);
}

}  // namespace

glm::vec3 SlidePattern::FixEnd(glm::vec3 start, glm::vec3 end) {
    // Written so that a NaN height also falls to the fixed end.
    if (end.y < start.y) return end;
    // Keeps x and z and replaces only the height: a start and end both at 10 give an end at 7.
    return glm::vec3(end.x, start.y - 3.0f, end.z);
}

std::vector<glm::vec3> SlidePattern::Straight(glm::vec3 start, glm::vec3 end, int resolution) {
    const glm::vec3 fixedEnd = FixEnd(start, end);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= resolution; ++i) {
        const float c = engine::Mathf::Clamp01(Fraction(i, resolution));
        points.push_back(start + (fixedEnd - start) * c);
    }
    return points;
}

std::vector<glm::vec3> SlidePattern::SCurve(glm::vec3 start, glm::vec3 end, int resolution, float width) {
    const glm::vec3 fixedEnd = FixEnd(start, end);
    const glm::vec3 along = engine::Vector3::Normalize(fixedEnd - start);
    // Right of travel seen from above; a vertical drop has no side.
    const glm::vec3 side = engine::Vector3::Normalize(glm::vec3(along.z, 0.0f, -along.x));
    std::vector<glm::vec3> points;
    for (int i = 0; i <= resolution; ++i) {
        const float t = Fraction(i, resolution);
        const float c = engine::Mathf::Clamp01(t);
        // The offset is level, so it leaves the height alone. It is the full width at t = 0.25,
        // zero at 0.5 and the full width on the other side at 0.75.
        points.push_back(start + (fixedEnd - start) * c + side * (std::sin(2.0f * engine::Mathf::PI * t) * width));
    }
    return points;
}

std::vector<glm::vec3> SlidePattern::Spiral(glm::vec3 start, glm::vec3 end, int turns, int resolution, float radius) {
    const glm::vec3 fixedEnd = FixEnd(start, end);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= resolution; ++i) {
        const float t = Fraction(i, resolution);
        const float c = engine::Mathf::Clamp01(t);
        // The resolution covers all turns together: 40 steps over 2 turns leave 20 steps a turn.
        const float angle = 2.0f * engine::Mathf::PI * t * static_cast<float>(turns);
        // The radius is added at both ends too, so with whole turns the line starts and ends
        // beside the given points, not on them. x and z can use end directly because FixEnd
        // changes only y.
        points.emplace_back(start.x + (end.x - start.x) * c + std::cos(angle) * radius,
                            start.y - (start.y - fixedEnd.y) * t,
                            start.z + (end.z - start.z) * c + std::sin(angle) * radius);
    }
    return points;
}

std::vector<glm::vec3> SlidePattern::Drop(glm::vec3 start, glm::vec3 end, int resolution) {
    const glm::vec3 fixedEnd = FixEnd(start, end);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= resolution; ++i) {
        const float t = Fraction(i, resolution);
        glm::vec3 point = start + (fixedEnd - start) * engine::Mathf::Clamp01(t);
        // Replaces the even height with a quadratic one, while x and z stay evenly spaced. From 10
        // down to 6, the halfway point has dropped 4 * 0.25 = 1 and lies at 9.
        point.y = start.y + (fixedEnd.y - start.y) * std::min(t * t, 1.0f);
        points.push_back(point);
    }
    return points;
}
