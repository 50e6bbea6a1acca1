#pragma once

// How many object templates each prop list holds. The generator draws a
// record's template index from the length of its list and the builder picks
// the template by that index, so both size their lists from here.
struct PropTemplateCounts {
    static constexpr int floatRings = 3;
    static constexpr int balls = 3;
    static constexpr int museumStands = 2;
    static constexpr int museumItems = 4;
    static constexpr int museumPaintings = 3;
    static constexpr int sculptures = 3;
};
