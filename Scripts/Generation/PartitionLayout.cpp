/*
 * Lays out a map by cutting the grid into rectangles, carving a floor room in each leaf and
 * joining sibling halves with corridors. The tree built by Split drives both later passes:
 * CreateRooms stores a room in each leaf, and ConnectRooms reads those rooms through
 * GetRoomCenter, so it must come last. All three draw from one SeededDraws, so adding, dropping or
 * moving a draw shifts the ones that follow.
 */
#include "Scripts/Generation/PartitionLayout.h"

#include <algorithm>

#include "Scripts/Generation/MapCells.h"
#include "engine/math/Random.h"

using namespace MapCells;

std::shared_ptr<BSPNode> PartitionLayout::GenerateRoomsAndCorridors(PoolMapData& data, SeededDraws& draws) {
    ClearToEmpty(data);
    auto root = std::make_shared<BSPNode>();
    // A 40 x 30 grid gives a root of 38 x 28, covering x 1 to 38 and y 1 to 28.
    root->rect = engine::RectInt{1, 1, data.width - 2, data.height - 2};
    Split(*root, 0, draws);
    CreateRooms(*root, data, draws);
    ConnectRooms(*root, data, draws);
    return root;
}

void PartitionLayout::ClearToEmpty(PoolMapData& data) {
    std::fill(data.tileMap.begin(), data.tileMap.end(), kTileEmpty);
}

void PartitionLayout::Split(BSPNode& node, int depth, SeededDraws& draws) {
    const engine::RectInt rect = node.rect;
    // A cut keeps at least 8 cells on either side of it, so the side it divides needs 16.
    if (rect.width < 16 || rect.height < 16) return;
    // Drawn before the depth test, so a node past the depth limit still uses up one number.
    const float stopDraw = draws.Rand01();
    if (depth > 5 || stopDraw < 0.25f) return;

    // The longer side is cut; only a square spends a draw on the direction.
    bool cutAcrossZ = rect.width < rect.height;
    if (rect.width == rect.height) cutAcrossZ = draws.Rand01() > 0.5f;

    node.left = std::make_shared<BSPNode>();
    node.right = std::make_shared<BSPNode>();
    if (cutAcrossZ) {
        const int cut = draws.RandInt(8, rect.height - 8);
        node.left->rect = engine::RectInt{rect.x, rect.y, rect.width, cut};
        node.right->rect = engine::RectInt{rect.x, rect.y + cut, rect.width, rect.height - cut};
    } else {
        // The x position comes from the shared generator, not the seeded one.
        const int cut = engine::Random::Range(8, rect.width - 8);
        node.left->rect = engine::RectInt{rect.x, rect.y, cut, rect.height};
        node.right->rect = engine::RectInt{rect.x + cut, rect.y, rect.width - cut, rect.height};
    }
    Split(*node.left, depth + 1, draws);
    Split(*node.right, depth + 1, draws);
}

void PartitionLayout::CreateRooms(BSPNode& node, PoolMapData& data, SeededDraws& draws) {
    if (!IsLeaf(node)) {
        if (node.left) CreateRooms(*node.left, data, draws);
        if (node.right) CreateRooms(*node.right, data, draws);
        return;
    }
    const engine::RectInt rect = node.rect;
    // A leaf cut by Split has sides of at least 8, which keeps these bounds in order: at x 1 and
    // width 8, the corner is drawn between 2 and 5 and the width between 4 and 6.
    const int rx = draws.RandInt(rect.x + 1, rect.x + rect.width - 4);
    const int rz = draws.RandInt(rect.y + 1, rect.y + rect.height - 4);
    const int rw = draws.RandInt(4, rect.width - 2);
    const int rh = draws.RandInt(4, rect.height - 2);
    node.room = engine::RectInt{rx, rz, rw, rh};
    for (int x = rx; x < rx + rw; ++x) {
        for (int z = rz; z < rz + rh; ++z) SetTile(data, x, z, TileType::Floor, 0, ShapeType::Flat);
    }
}

void PartitionLayout::ConnectRooms(BSPNode& node, PoolMapData& data, SeededDraws& draws) {
    if (!node.left || !node.right) return;
    CreateCorridor(data, GetRoomCenter(*node.left), GetRoomCenter(*node.right), draws);
    ConnectRooms(*node.left, data, draws);
    ConnectRooms(*node.right, data, draws);
}

void PartitionLayout::CreateCorridor(PoolMapData& data, glm::ivec2 a, glm::ivec2 b, SeededDraws& draws) {
    if (draws.RandBool()) {
        // From (5, 5) to (12, 9) this carves x 5 to 12 along z 5, then z 5 to 9 along x 12; the
        // other branch turns at (5, 9) instead.
        CarveHorizontal(data, a.x, b.x, a.y, 2);
        CarveVertical(data, a.y, b.y, b.x, 2);
    } else {
        CarveVertical(data, a.y, b.y, a.x, 2);
        CarveHorizontal(data, a.x, b.x, b.y, 2);
    }
}

void PartitionLayout::CarveHorizontal(PoolMapData& data, int x1, int x2, int z, int stripWidth) {
    // The strip runs from -half to half inclusive, so a stripWidth of 2 yields three rows, as
    // would 3.
    const int half = stripWidth / 2;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        for (int offset = -half; offset <= half; ++offset) SetTile(data, x, z + offset, TileType::Floor, 0, ShapeType::Flat);
    }
}

void PartitionLayout::CarveVertical(PoolMapData& data, int z1, int z2, int x, int stripWidth) {
    const int half = stripWidth / 2;
    for (int z = std::min(z1, z2); z <= std::max(z1, z2); ++z) {
        for (int offset = -half; offset <= half; ++offset) SetTile(data, x + offset, z, TileType::Floor, 0, ShapeType::Flat);
    }
}

// An inner node has no room and answers with its first leaf's centre. A node
// with neither a room nor a left child (a leaf asked before it got its room)
// answers with the centre of its empty room rather than failing.
glm::ivec2 PartitionLayout::GetRoomCenter(const BSPNode& node) {
    if (node.room.width <= 0 && node.left) return GetRoomCenter(*node.left);
    return glm::ivec2(node.room.x + node.room.width / 2, node.room.y + node.room.height / 2);
}

bool PartitionLayout::IsLeaf(const BSPNode& node) {
    return !node.left && !node.right;
}
