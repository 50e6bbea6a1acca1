#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Building/HallGeometry.h"
#include "Scripts/MapModel/PoolMapData.h"

// The ways out of a pool. A pool floor lies below the floor around it, so a
// player in the water leaves it only by a stair in the water that rises to
// dry floor. A pool's way out is such a stair that the player reaches on the
// pool floor, passing no spiral stair and no tube that hangs too low to walk
// under, and whose dry floor is reached from the start without wading.
class PoolExits {
public:
    explicit PoolExits(const PoolMapData& map);

    // Whether a player standing in the water at point walks to a way out.
    bool HasWayOut(const glm::vec3& point) const;
    // The pool cell, reached from point, that best becomes a way out: the
    // nearest with dry floor beside it on its own level; none if no cell
    // qualifies.
    std::optional<glm::ivec2> BestExitCell(const glm::vec3& point) const;
    // Turns cell into a stair rising from its pool floor to the dry floor
    // beside it; it stays inside its water area, so that its foot sits on the
    // pool floor.
    void MakeExit(PoolMapData& map, glm::ivec2 cell) const;

private:
    // Pool cells walked from point, nearest first.
    std::vector<glm::ivec2> Wade(const glm::vec3& point) const;
    bool Wadeable(glm::ivec2 cell, int level) const;
    bool LowTubeNear(glm::vec2 point, float floorTop) const;
    bool MoveClear(glm::vec2 from, glm::vec2 to, float floorTop) const;
    glm::vec2 Middle(glm::ivec2 cell) const;
    // The dry floor beside cell that a stair rising from it would reach.
    std::optional<glm::ivec2> DryLanding(glm::ivec2 cell) const;
    bool IsExitStair(glm::ivec2 cell) const;
    void MarkDryFloorFromStart();
    bool AnyDryFloor() const;

    // A tube's stretch that hangs between a floor and a player's head on it.
    struct LowTube {
        glm::vec2 a, b;
        float reach;
    };
    // The low stretches over a floor at this height, by the cells they reach.
    const std::vector<std::vector<LowTube>>& LowTubesOver(float floorTop) const;

    HallGeometry hall_;
    std::vector<char> dryReach_;
    std::vector<char> blocked_;
    mutable std::map<float, std::vector<std::vector<LowTube>>> lowTubes_;
};
