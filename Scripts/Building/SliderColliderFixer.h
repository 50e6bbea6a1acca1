#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Sets the tube mesh on the slide's mesh collider again one frame after the
// slide starts, so that the collision shape is rebuilt from the mesh as it
// then stands. Brings a mesh collider to its object when there is none.
class SliderColliderFixer : public engine::Behaviour<SliderColliderFixer> {
public:
    void Awake() override;
    void Start() override;

private:
    engine::Routine RefreshColliderNextFrame();
};
