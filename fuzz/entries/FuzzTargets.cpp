/*
 * Ties each target's name to its function in one table, built on first use, and searches it in
 * order. The table is static and const, so pointers into it stay valid.
 */
#include "fuzz/entries/FuzzTargets.h"

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"map_document", FuzzMapDocument},
        {"map_builder", FuzzMapBuilder},
        {"slide_material", FuzzSlideMaterial},
        {"sound_index", FuzzSoundIndex},
        {"font", FuzzFont},
        {"wave_clip", FuzzWaveClip},
        {"ogg_clip", FuzzOggClip},
    };
    return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}
