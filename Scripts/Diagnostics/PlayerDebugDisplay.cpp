/*
 * Composes a line about the player's whereabouts in Update and draws it in OnGUI. Start takes the
 * builder's map once; each update turns the player's position into a cell, looks up the level and
 * the node there, and formats the text that OnGUI shows until it is next replaced.
 */
#include "Scripts/Diagnostics/PlayerDebugDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "Scripts/MapModel/MapUtil.h"
#include "Scripts/MapModel/RoomTypeName.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/DebugGUI.h"

void PlayerDebugDisplay::Start() {
    builder = engine::FindObjectOfType<PoolMapBuilder>();
    if (builder) mapData = builder->mapData;
}

void PlayerDebugDisplay::Update() {
    if (!player || !mapData) return;
    const glm::vec3 pos = player->transform()->position();
    const glm::ivec2 cell = MapUtil::WorldToCell(pos, mapData->cellSize);
    // Off the grid the text is left alone, so the line keeps describing the last cell inside it.
    if (cell.x < 0 || cell.y < 0 || cell.x >= mapData->width || cell.y >= mapData->height) return;
    const size_t index = static_cast<size_t>(cell.x + cell.y * mapData->width);
    // A document with a short level grid shows level 0 rather than reading past it.
    const int level = index < mapData->levelMap.size() ? mapData->levelMap[index] : 0;
    const std::shared_ptr<BSPNode> node = GetNodeAtPosition(pos, *mapData);
    // A cell that no node covers is reported as node -1 with the room type Normal.
    const int nodeNo = node ? node->nodeNo : -1;
    const RoomType roomType = node ? node->roomType : RoomType::Normal;
    debugInfo = fmt::format("Player x:{}, z:{}, y:{:.2f}, level:{}, node:{}, roomType:{}", cell.x, cell.y, pos.y, level,
                            nodeNo, RoomTypeName(roomType));
}

void PlayerDebugDisplay::OnGUI() { engine::DebugGUI::Label(engine::Rect(10.0f, 10.0f, 800.0f, 50.0f), debugInfo); }

std::shared_ptr<BSPNode> PlayerDebugDisplay::GetNodeAtPosition(const glm::vec3& pos, const PoolMapData& map) {
    const glm::ivec2 cell = MapUtil::WorldToCell(pos, map.cellSize);
    // The first match in list order wins. Low edges are inside and high edges outside, so y = 4
    // with height 3 holds cells 4 to 6, and a negative size is turned round first.
    for (const std::shared_ptr<BSPNode>& node : map.bspNodeList) {
        if (!node) continue;
        const engine::RectInt& r = node->rect;
        const bool insideX = std::min(r.x, r.x + r.width) <= cell.x && cell.x < std::max(r.x, r.x + r.width);
        const bool insideZ = std::min(r.y, r.y + r.height) <= cell.y && cell.y < std::max(r.y, r.y + r.height);
        if (insideX && insideZ) return node;
    }
    return nullptr;
}
