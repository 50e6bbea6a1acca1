/*
 * Places the children anew on each update, so rows added or removed need no notice to the layout.
 */
#include "Scenes/Game/ColumnLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ColumnLayout::Update() {
    auto* own = GetComponent<engine::RectTransform>();
    const int count = transform()->childCount();
    if (!own || count == 0) return;
    const glm::vec2 step = rowSize + glm::vec2(spacing);
    // The last row needs no gap after it, hence the added spacing: a height of 900 gives (900 +
    // 12) / 76 = 12 rows. At least 1 keeps the divisions by rows valid.
    const int rows = std::max(1, static_cast<int>((own->size().y + spacing) / step.y));
    for (int i = 0; i < count; ++i) {
        auto* rect = transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        const glm::vec2 cell(static_cast<float>(i / rows), static_cast<float>(i % rows));
        if (rect) rect->Pin({0.0f, 0.0f}, cell * step, rowSize);
    }
    const int columns = (count + rows - 1) / rows;
    own->SetSizeDelta({static_cast<float>(columns) * step.x - spacing, own->sizeDelta().y});
}
