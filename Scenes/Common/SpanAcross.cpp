/*
 * Anchors an element to both sides of its parent, so a parent 1080 wide with margin 40 gives it
 * 1000, before maxWidth caps it.
 */
#include "Scenes/Common/SpanAcross.h"

#include "engine/ui/RectTransform.h"

void SpanAcross(engine::RectTransform* rect, float centreY, float maxWidth, float height, float margin) {
    if (!rect) return;
    rect->SetAnchors({0.0f, centreY}, {1.0f, centreY});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({-2.0f * margin, height});
    rect->SetMaxSize({maxWidth, 0.0f});
}
