#pragma once

// The stage chosen on the title screen, carried across the change to the
// game scene: a 1-based stage number, stored unchecked by the title and
// clamped by the game manager.
class GameStageContext {
public:
    static inline int selectedStageIndex = 0;
};
