/*
 * Places the children in a grid filled column by column on every Update, then fits its own width
 * to the columns used.
 */
#include "engine/ui/ColumnLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ColumnLayout::Update() {
    auto* own = GetComponent<RectTransform>();
    const int count = transform()->childCount();
    if (!own || count == 0) return;
    const glm::vec2 step = rowSize_ + glm::vec2(kSpacing);
    // The last row needs no spacing after it, hence the added kSpacing: a height of 300 with
    // 64-high rows gives 312 / 76, so 4 rows. At least 1, because the code below divides by rows.
    const int rows = std::max(1, static_cast<int>((own->size().y + kSpacing) / step.y));
    for (int i = 0; i < count; ++i) {
        auto* rect = transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        const glm::vec2 cell(static_cast<float>(i / rows), static_cast<float>(i % rows));
        // A child without a RectTransform is not placed, but its cell stays empty.
        if (rect) rect->Pin({0.0f, 0.0f}, cell * step, rowSize_);
    }
    // Rounds up: 9 children in 4 rows take 3 columns, and the width becomes 3 * 432 - 12 = 1284.
    const int columns = (count + rows - 1) / rows;
    own->SetSizeDelta({static_cast<float>(columns) * step.x - kSpacing, own->sizeDelta().y});
}

}  // namespace engine
