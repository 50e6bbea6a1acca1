#pragma once

namespace engine {
class RectTransform;
}

// Lays an element across its parent, less margin at each side and at most
// maxWidth wide, height tall, its centre at the fraction centreY of the
// parent's height: a heading or a bar that fills an upright phone's width
// and stops growing on a wide screen (canvas units).
void SpanAcross(engine::RectTransform* rect, float centreY, float maxWidth, float height, float margin = 40.0f);
