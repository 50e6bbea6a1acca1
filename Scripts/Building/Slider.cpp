/*
 * Passes both ride points through the clone map; slideData stays untouched.
 */
#include "Scripts/Building/Slider.h"

#include "engine/core/CloneMap.h"

void Slider::RemapReferences(const engine::CloneMap& map) {
    entryPoint = map.Remap(entryPoint);
    exitPoint = map.Remap(exitPoint);
}
