#pragma once

#include <memory>

#include "Scripts/MapModel/SlideData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Marks a built slide for the player controller: the record it was built
// from and where a ride begins and ends.
class Slider : public engine::Behaviour<Slider> {
public:
    // The map's own record (it shares ownership of the map, so the record
    // stays valid as long as the slide does).
    std::shared_ptr<SlideData> slideData;
    // The "StartTrigger" child, 1 unit above the first point.
    engine::Ref<engine::Transform> entryPoint;
    // The "EndPoint" child, at the last point.
    engine::Ref<engine::Transform> exitPoint;

    void RemapReferences(const engine::CloneMap& map) override;
};
