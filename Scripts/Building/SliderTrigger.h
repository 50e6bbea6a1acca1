#pragma once

#include "Scripts/Building/Slider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// On a slide's entry trigger: the way back from a trigger contact to its slide.
class SliderTrigger : public engine::Behaviour<SliderTrigger> {
public:
    engine::Ref<Slider> slider;

    void RemapReferences(const engine::CloneMap& map) override;
};
