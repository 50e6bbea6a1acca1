/*
 * Looks up the water covering the object's position once, at the start, and passes its surface
 * height to the FloatingObject.
 */
#include "Scenes/World/FloatOnWater.h"

#include "Scenes/World/WaterVolume.h"
#include "Scripts/Building/FloatingObject.h"
#include "engine/core/GameObject.h"

void FloatOnWater::Start() {
    auto* floating = gameObject()->GetComponent<FloatingObject>();
    if (!floating) return;
    if (const WaterVolume* water = WaterVolume::Covering(transform()->position()))
        floating->waterLevel = water->SurfaceHeight();
    else
        floating->SetEnabled(false);
}
