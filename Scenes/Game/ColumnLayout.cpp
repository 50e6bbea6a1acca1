#include "Scenes/Game/ColumnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ColumnLayout::Update() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rect = transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        if (rect) rect->Pin({0.0f, 0.0f}, {0.0f, (rowSize.y + spacing) * static_cast<float>(i)}, rowSize);
    }
}
