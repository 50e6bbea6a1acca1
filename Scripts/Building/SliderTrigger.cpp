/*
 * Replaces the slide reference with what the clone map's Remap returns.
 */
#include "Scripts/Building/SliderTrigger.h"

#include "engine/core/CloneMap.h"

void SliderTrigger::RemapReferences(const engine::CloneMap& map) { slider = map.Remap(slider); }
