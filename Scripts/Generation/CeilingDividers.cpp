/*
 * Scans the level map and rebuilds the list of divider panels from it. Looking only east and north
 * visits each shared border once, so no border gets its panels twice. The levels must be final
 * beforehand, since the panels are not updated when levels change later.
 */
#include "Scripts/Generation/CeilingDividers.h"

#include <algorithm>

#include "Scripts/Generation/MapCells.h"

using namespace MapCells;

void CeilingDividers::CreateCeilingDividers(PoolMapData& data) {
    data.ceilingDividers.clear();
    for (int x = 0; x < data.width; ++x) {
        for (int z = 0; z < data.height; ++z) {
            CheckCeilingDivider(data, x, z, x + 1, z, Direction::East);
            CheckCeilingDivider(data, x, z, x, z + 1, Direction::North);
        }
    }
}

void CeilingDividers::CheckCeilingDivider(PoolMapData& data, int x, int z, int nx, int nz, Direction dir) {
    // On the last column or row the neighbour falls outside the grid and the pair is dropped.
    if (!InGrid(data, x, z) || !InGrid(data, nx, nz)) return;
    const int a = data.levelMap[Index(data, x, z)];
    const int b = data.levelMap[Index(data, nx, nz)];
    if (a == b) return;
    const int low = std::min(a, b);
    const int panels = std::max(a, b) - low;
    const float cs = static_cast<float>(data.cellSize);
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    for (int i = 0; i < panels; ++i) {
        CeilingDividerData divider;
        // Panels start three cells above the lower floor. With cell size 2 and levels 0 and 2, the
        // two centres are at 7 and 9, covering 6 to 8 and 8 to 10.
        const float y = cs * 0.5f + ((static_cast<float>(low) * cs + cs * 3.0f) + cs * static_cast<float>(i));
        if (dir == Direction::East) {
            divider.position = glm::vec3((1.0f + fx) * cs, y, (0.5f + fz) * cs);
            divider.scale = glm::vec3(0.1f, cs, cs);
        } else {
            divider.position = glm::vec3((0.5f + fx) * cs, y, (1.0f + fz) * cs);
            divider.scale = glm::vec3(cs, cs, 0.1f);
        }
        divider.direction = dir;
        divider.prefabIndex = 0;
        data.ceilingDividers.push_back(divider);
    }
}
