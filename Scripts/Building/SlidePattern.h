#pragma once

#include <vector>

#include <glm/vec3.hpp>

// Four shapes of water-slide centre line from a start to an end point. Every
// shape runs downhill: an end that is not below the start is moved 3 units
// below it first. Each call returns resolution + 1 points (none for a
// negative resolution); a resolution of 0 is not meaningful.
class SlidePattern {
public:
    // Evenly spaced on the segment.
    static std::vector<glm::vec3> Straight(glm::vec3 start, glm::vec3 end, int resolution);
    // One full sine wave of the given width to the side of the segment.
    static std::vector<glm::vec3> SCurve(glm::vec3 start, glm::vec3 end, int resolution, float width);
    // A helix of `turns` turns around the segment, starting on its +x side.
    static std::vector<glm::vec3> Spiral(glm::vec3 start, glm::vec3 end, int turns, int resolution, float radius);
    // Level at the start, steepest at the end.
    static std::vector<glm::vec3> Drop(glm::vec3 start, glm::vec3 end, int resolution);

private:
    static glm::vec3 FixEnd(glm::vec3 start, glm::vec3 end);
};
