#pragma once

#include "engine/core/Component.h"

// Sets the FloatingObject beside it to the surface of the water it was put
// in. The builder drops floating props at a height of its own; this finds
// the pool's real surface when the prop starts. A prop placed over no water
// stays where it was put, still.
class FloatOnWater : public engine::Behaviour<FloatOnWater> {
public:
    void Start() override;
};
