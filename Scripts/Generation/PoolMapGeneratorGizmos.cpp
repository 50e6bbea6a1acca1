// The generator's editor drawing: the last main map's level map as a field of
// coloured cubes, and the partition tree as stacked wire boxes.

#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/math/Mathf.h"
#include "engine/render/Gizmos.h"

void PoolMapGenerator::Awake() {
    engine::Gizmos::AddDrawer(this, [this] { OnDrawGizmos(); });
}

void PoolMapGenerator::OnDrawGizmos() {
    if (map) DrawLevelMap();
}

void PoolMapGenerator::DrawLevelMap() {
    const PoolMapData& data = *map;
    // A map without a full level map has nothing to show.
    if (data.width <= 0 || data.levelMap.size() < static_cast<std::size_t>(data.width) * data.height) return;
    const float cs = static_cast<float>(data.cellSize);
    for (int z = 0; z < data.height; ++z) {
        for (int x = 0; x < data.width; ++x) {
            // Blue at level 0 turning red by level 5; the boxes all stand at height 0.
            const float t = engine::Mathf::Clamp01(static_cast<float>(data.levelMap[x + z * data.width]) / 5.0f);
            engine::Gizmos::SetColor(glm::vec4(t, 0.0f, 1.0f - t, 1.0f));
            engine::Gizmos::DrawCube(glm::vec3(static_cast<float>(x) * cs, 0.0f, static_cast<float>(z) * cs),
                                     glm::vec3(0.3f));
        }
    }
}

void PoolMapGenerator::DebugDrawSplit(const std::shared_ptr<BSPNode>& node, int depth) {
    if (!node) return;
    const float cs = static_cast<float>(cellSize);
    const engine::RectInt& r = node->rect;
    const float t = engine::Mathf::Clamp01(debugColorStrength * static_cast<float>(depth));
    engine::Gizmos::SetColor(glm::vec4(t, 1.0f - t, 0.0f, 0.9f));
    const float h = debugHeightStep * static_cast<float>(depth);
    const glm::vec3 centre((static_cast<float>(r.x) + static_cast<float>(r.width) / 2.0f) * cs, h,
                           (static_cast<float>(r.y) + static_cast<float>(r.height) / 2.0f) * cs);
    const glm::vec3 size(static_cast<float>(r.width) * cs, debugLineHeight, static_cast<float>(r.height) * cs);
    engine::Gizmos::DrawWireCube(centre, size);

    if (node->left && node->right) {
        engine::Gizmos::SetColor(glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
        const engine::RectInt& cut = node->right->rect;
        if (node->left->rect.y == cut.y) {
            const float x = static_cast<float>(cut.x) * cs;
            engine::Gizmos::DrawLine(glm::vec3(x, h, static_cast<float>(r.y) * cs),
                                     glm::vec3(x, h, static_cast<float>(r.yMax()) * cs));
        } else {
            const float z = static_cast<float>(cut.y) * cs;
            engine::Gizmos::DrawLine(glm::vec3(static_cast<float>(r.x) * cs, h, z),
                                     glm::vec3(static_cast<float>(r.xMax()) * cs, h, z));
        }
    }
    if (showLeafRooms && !node->left && !node->right) {
        engine::Gizmos::SetColor(glm::vec4(0.0f, 1.0f, 1.0f, 0.4f));
        engine::Gizmos::DrawCube(centre, size * 0.9f);
    }
    DebugDrawSplit(node->left, depth + 1);
    DebugDrawSplit(node->right, depth + 1);
}

// Room labels are not drawn; the hook stays for the editor's label pass.
void PoolMapGenerator::DrawRoomLabels() {}
