/*
 * Derives leaf levels from a graph of touching partitions. AssignLevelsByGraph resets the levels,
 * spreads outward from the Pool leaves, adds a distance term and finally squeezes the range if
 * needed. AssignLevels is a separate scheme that writes tree depth into the same level field, so
 * whichever runs last determines the result.
 */
#include "Scripts/Generation/FloorLevels.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_set>

#include "engine/math/Mathf.h"

bool FloorLevels::IsAdjacent(const BSPNode& a, const BSPNode& b) {
    const engine::RectInt& ra = a.rect;
    const engine::RectInt& rb = b.rect;
    // The strict comparisons rule out corners: x 0 to 4, y 0 to 4 and x 4 to 8, y 4 to 8 meet at x
    // = 4, but 4 < 4 fails.
    const bool sideBySide = (ra.xMax() == rb.xMin() || rb.xMax() == ra.xMin()) && ra.yMin() < rb.yMax() &&
                            rb.yMin() < ra.yMax();
    const bool stacked = (ra.yMax() == rb.yMin() || rb.yMax() == ra.yMin()) && ra.xMin() < rb.xMax() &&
                         rb.xMin() < ra.xMax();
    return sideBySide || stacked;
}

FloorLevels::NodeGraph FloorLevels::BuildGraph(const NodeList& nodes) {
    NodeGraph graph;
    // Creates an entry for leaves without neighbours too, so each leaf is a key of the graph.
    for (const auto& node : nodes) graph[node.get()];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            if (!IsAdjacent(*nodes[i], *nodes[j])) continue;
            graph[nodes[i].get()].push_back(nodes[j]);
            graph[nodes[j].get()].push_back(nodes[i]);
        }
    }
    return graph;
}

void FloorLevels::AssignLevelsByGraph(const NodeList& nodes) {
    NodeGraph graph = BuildGraph(nodes);
    // Leaves that the search can't reach keep this 0, as do all of them when there is no Pool
    // leaf.
    for (const auto& node : nodes) node->level = 0;

    // Hops to the nearest Pool leaf, searched from all Pool leaves at once.
    std::deque<BSPNode*> queue;
    std::unordered_set<const BSPNode*> visited;
    for (const auto& node : nodes) {
        if (node->roomType != RoomType::Pool) continue;
        queue.push_back(node.get());
        visited.insert(node.get());
    }
    while (!queue.empty()) {
        BSPNode* current = queue.front();
        queue.pop_front();
        for (const auto& neighbour : graph[current]) {
            // Marking a leaf when it is queued means its first, shortest route sets the level and
            // no later route overwrites it.
            if (!visited.insert(neighbour.get()).second) continue;
            neighbour->level = current->level + 1;
            queue.push_back(neighbour.get());
        }
    }

    // Rooms far from the fixed point (22, 22) climb higher.
    for (const auto& node : nodes) {
        const int cx = node->room.x + node->room.width / 2;
        const int cz = node->room.y + node->room.height / 2;
        // Integer division gives one level per full 15 cells: a centre at (4, 10) is 18 + 12 = 30
        // away and gains 2. Pool leaves gain it too, so they need not stay at 0.
        node->level += (std::abs(cx - 22) + std::abs(cz - 22)) / 15;
    }

    int maxLevel = 0;
    for (const auto& node : nodes) maxLevel = std::max(maxLevel, node->level);
    if (maxLevel < 4) return;
    // Scales the highest level to exactly 3: with a maximum of 6 the factor is 0.5, so 6 becomes 3
    // and 4 becomes 2. Maps that already fit are left alone.
    const float factor = 3.0f / static_cast<float>(maxLevel);
    for (const auto& node : nodes) node->level = engine::Mathf::RoundToInt(factor * static_cast<float>(node->level));
}

void FloorLevels::AssignLevels(const std::shared_ptr<BSPNode>& node, int level) {
    if (!node) return;
    node->level = level;
    AssignLevels(node->left, level + 1);
    AssignLevels(node->right, level + 1);
}
