#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

// The outcome of one breadth-first search over the walkable cells of a map,
// owned by whoever ran the search.
struct BfsResult {
    struct CellHash {
        std::size_t operator()(const glm::ivec2& cell) const noexcept {
            const auto x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x));
            const auto z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.y));
            return static_cast<std::size_t>((x << 32 | z) * 0x9E3779B97F4A7C15ull >> 16);
        }
    };

    // Every cell reached, in the order the cells left the queue; the start first.
    std::vector<glm::ivec2> reachableCells;
    // Steps from the start; the start has 0.
    std::unordered_map<glm::ivec2, int, CellHash> distance;
    // The cell from which each cell was first reached; the start is its own parent.
    std::unordered_map<glm::ivec2, glm::ivec2, CellHash> parent;
};
