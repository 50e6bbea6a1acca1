/*
 * Turns a laid-out map into records of museum stands and items, sculptures, float rings and balls,
 * each naming its template by index. The passes read the tiles and levels, and the sculptures also
 * need the leaf list and water areas, so all of these must be filled in beforehand. Cells are
 * found by drawing and testing, with a limit on the tries, so a crowded or dry map ends up with
 * fewer props. One SeededDraws serves every pass, so adding, dropping or reordering a draw changes
 * all the props that come after it.
 */
#include "Scripts/Generation/PropPlacement.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Generation/MapCells.h"
#include "engine/math/Quaternion.h"

using namespace MapCells;

// The settings are copied, but draws is kept by reference and must outlive this object.
PropPlacement::PropPlacement(const Settings& settings, SeededDraws& draws) : settings_(settings), draws_(draws) {}

void PropPlacement::PlaceMuseumObjects(const std::shared_ptr<BSPNode>& node, PoolMapData& data) {
    if (!node) return;
    // The type is tested on inner nodes too, so this relies on room types being given to leaves,
    // as AssignRoomTypes does. Records are appended without clearing the list.
    if (node->roomType == RoomType::Museum) PlaceMuseumInRoom(*node, data);
    PlaceMuseumObjects(node->left, data);
    PlaceMuseumObjects(node->right, data);
}

void PropPlacement::PlaceMuseumInRoom(const BSPNode& node, PoolMapData& data) {
    const int area = node.room.width * node.room.height;
    // Both branches meet at 72 cells, where 72 / 12 is also 6. A 12 x 12 room gets 12 spots, and
    // 300 cells would give 25 but stop at a cap of 20. The cap counts per room and leaves rooms
    // below 72 cells at 6.
    const int spots = area < 72 ? 6 : std::min(area / 12, settings_.maxMuseumStands);
    std::vector<glm::ivec2> used;
    for (int spot = 0; spot < spots; ++spot) {
        glm::ivec2 cell = GetRandomFloorCellInRoom(node, data);
        // Up to 30 cells are tried for a spot. If all lie too close to earlier ones the spot is
        // given up, and the next one still gets its turn.
        for (int attempt = 1; attempt < 30 && !IsFarEnough(cell, used); ++attempt) {
            cell = GetRandomFloorCellInRoom(node, data);
        }
        if (!IsFarEnough(cell, used)) continue;
        // Recorded before the tile test, so a rejected centre isn't taken again and also keeps
        // later stands two cells away.
        used.push_back(cell);
        // The room's centre, taken when no good cell turns up, may lie in a
        // pool or where a wall will stand: a stand there would hang in the air.
        if (data.tileMap[Index(data, cell.x, cell.y)] != kTileFloor) continue;

        MuseumObjectData stand;
        stand.cell = cell;
        stand.type = MuseumObjectType::Stand;
        // The cell's own level: the leaf's may since have been raised by a neighbour's.
        stand.level = data.levelMap[Index(data, cell.x, cell.y)];
        stand.prefabIndex = draws_.RandInt(0, settings_.museumStandTemplates);
        data.museumObjects.push_back(stand);

        // The item shares the stand's cell and level. Its index is drawn after the stand's, so a
        // filled spot costs two draws on top of the cell search.
        MuseumObjectData item;
        item.cell = cell;
        item.type = MuseumObjectType::Item;
        item.level = stand.level;
        item.prefabIndex = draws_.RandInt(0, settings_.museumItemTemplates);
        data.museumObjects.push_back(item);
    }
}

glm::ivec2 PropPlacement::GetRandomFloorCellInRoom(const BSPNode& node, const PoolMapData& data) {
    const engine::RectInt& room = node.room;
    // The limits are clamped so that a room reaching past the grid still gives valid cells: x 18
    // and width 6 on a grid 20 wide draw 18 or 19. The high limits are exclusive.
    const int xLow = ClampInt(room.x, 0, data.width - 1);
    const int xHigh = ClampInt(room.x + room.width, 1, data.width);
    const int zLow = ClampInt(room.y, 0, data.height - 1);
    const int zHigh = ClampInt(room.y + room.height, 1, data.height);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int x = draws_.RandInt(xLow, xHigh);
        const int z = draws_.RandInt(zLow, zHigh);
        if (InGrid(data, x, z) && IsGoodMuseumCell(data, x, z)) return glm::ivec2(x, z);
    }
    // This fallback is not tested for floor, so the caller has to check the tile itself.
    return glm::ivec2(ClampInt(room.x + room.width / 2, 0, data.width - 1),
                      ClampInt(room.y + room.height / 2, 0, data.height - 1));
}

bool PropPlacement::IsFarEnough(glm::ivec2 cell, const std::vector<glm::ivec2>& used) {
    for (const glm::ivec2& other : used) {
        const float dx = static_cast<float>(cell.x - other.x);
        const float dz = static_cast<float>(cell.y - other.y);
        // Exactly two cells apart is enough: (3, 3) and (5, 3) pass, while (3, 3) and (4, 4),
        // about 1.41 apart, do not. An empty list accepts any cell.
        if (std::sqrt(dx * dx + dz * dz) < 2.0f) return false;
    }
    return true;
}

bool PropPlacement::IsGoodMuseumCell(const PoolMapData& data, int x, int y) {
    // Indexed without a grid test, so x and y must already be inside the grid.
    if (data.tileMap[Index(data, x, y)] != kTileFloor) return false;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            // A neighbour outside the grid counts as not floor, which rules out the cells on the
            // border.
            if (!InGrid(data, x + i, y + j) || data.tileMap[Index(data, x + i, y + j)] != kTileFloor) return false;
        }
    }
    return true;
}

void PropPlacement::PlaceSculptures(PoolMapData& data) {
    // Cleared before the template test, so a run without templates also removes the sculptures of
    // an earlier one.
    data.sculptures.clear();
    if (settings_.sculptureTemplates == 0) return;
    int placed = 0;
    // Rooms are served in list order, so when there are more pools than the cap the first ones
    // win. A room whose centre isn't pool floor uses up neither a draw nor a place.
    for (const auto& leaf : data.bspNodeList) {
        if (placed >= settings_.maxSculptures) break;
        if (leaf->roomType != RoomType::Pool) continue;
        const glm::ivec2 c(leaf->room.x + leaf->room.width / 2, leaf->room.y + leaf->room.height / 2);
        if (!InGrid(data, c.x, c.y) || data.tileMap[Index(data, c.x, c.y)] != kTilePoolFloor) continue;

        SculptureData sculpture;
        const float surface = GetWaterSurfaceY(data, c.x, c.y);
        sculpture.prefabIndex = draws_.RandInt(0, settings_.sculptureTemplates);
        // Cells become world units through cellSize, and the origin sits one unit below the water
        // surface.
        sculpture.position = glm::vec3(static_cast<float>(c.x * data.cellSize), surface - 1.0f,
                                       static_cast<float>(c.y * data.cellSize));
        sculpture.rotation = RandYRotation();
        sculpture.scale = glm::vec3(settings_.sculptureScale);
        sculpture.roomRect = leaf->room;
        sculpture.level = data.levelMap[Index(data, c.x, c.y)];
        data.sculptures.push_back(sculpture);
        ++placed;
    }
}

float PropPlacement::GetWaterSurfaceY(const PoolMapData& data, int x, int z) {
    // The first area holding the cell wins, with both corner cells included. For waterHeight 2,
    // cellSize 4 and waterLevel 2 the surface is 1 + 4 - 0.01 = 4.99.
    for (const WaterAreaData& area : data.waterAreas) {
        if (area.minCell.x <= x && x <= area.maxCell.x && area.minCell.y <= z && z <= area.maxCell.y) {
            return area.waterHeight * 0.5f + static_cast<float>(data.cellSize * (area.waterLevel - 1)) - 0.01f;
        }
    }
    // Without a water area the cell's floor height stands in: level 1 with cellSize 4 gives 4.
    return static_cast<float>(data.levelMap[Index(data, x, z)] * data.cellSize);
}

glm::quat PropPlacement::RandYRotation() {
    return engine::Quaternion::Euler(0.0f, draws_.RandRange(0.0f, 360.0f), 0.0f);
}

void PropPlacement::PlaceFloatRings(PoolMapData& data) {
    data.floatRings.clear();
    if (settings_.floatRingTemplates == 0) return;
    // One ring per 20 cells up to the cap: a 16 x 16 grid allows 12. A ring that finds no place in
    // 100 tries is left out, and two rings may share a cell.
    const int rings = std::min(settings_.maxFloatRings, (data.width * data.height) / 20);
    for (int ring = 0; ring < rings; ++ring) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int x = draws_.RandInt(0, data.width);
            const int z = draws_.RandInt(0, data.height);
            if (!IsSurroundedByPoolFloor(data, x, z)) continue;
            FloatRingData record;
            record.cell = glm::ivec2(x, z);
            record.prefabIndex = draws_.RandInt(0, settings_.floatRingTemplates);
            data.floatRings.push_back(record);
            break;
        }
    }
}

bool PropPlacement::IsSurroundedByPoolFloor(const PoolMapData& data, int x, int z) {
    if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) return false;
    for (const glm::ivec2& step : kNeighbourSteps) {
        const int nx = x + step.x;
        const int nz = z + step.y;
        if (!InGrid(data, nx, nz) || data.tileMap[Index(data, nx, nz)] != kTilePoolFloor) return false;
    }
    return true;
}

void PropPlacement::PlaceBalls(PoolMapData& data) {
    data.balls.clear();
    if (settings_.ballTemplates == 0) return;
    // One ball per 15 cells, so 26 on a 20 x 20 grid. Unlike a ring, a ball may lie right at the
    // pool's edge, since its neighbours aren't looked at.
    const int balls = std::min(settings_.maxBalls, (data.width * data.height) / 15);
    for (int ball = 0; ball < balls; ++ball) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int x = draws_.RandInt(0, data.width);
            const int z = draws_.RandInt(0, data.height);
            if (data.tileMap[Index(data, x, z)] != kTilePoolFloor) continue;
            BallData record;
            record.cell = glm::ivec2(x, z);
            record.prefabIndex = draws_.RandInt(0, settings_.ballTemplates);
            data.balls.push_back(record);
            break;
        }
    }
}
