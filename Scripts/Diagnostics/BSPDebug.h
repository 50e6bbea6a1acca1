#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/MapModel/BSPNode.h"

// Logs a finished map's cells as their floor level and room letter, with the
// start (A) and goal (B) marked, then one message per partition leaf.
class BSPDebug {
public:
    BSPDebug() = delete;

    // Writes 2 + nodes.size() information messages. levelMap holds at least
    // width * height levels indexed x + z * width.
    static void PrintNodeMapWithLevelAndType(const std::vector<std::shared_ptr<BSPNode>>& nodes,
                                             int width, int height, const std::vector<int>& levelMap,
                                             std::optional<glm::ivec2> startCell = std::nullopt,
                                             std::optional<glm::ivec2> goalCell = std::nullopt);
};
