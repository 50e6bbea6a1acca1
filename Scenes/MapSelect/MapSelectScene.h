#pragma once

// The developer's map picker: every map document of "Maps" as a button on
// the left; a click builds that map here and drops the player at its start.
class MapSelectScene {
public:
    static void Build();
};
