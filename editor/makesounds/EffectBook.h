#pragma once

#include <cstdint>

#include "Signal.h"

// The game's sound effects, each a mono signal ready to be written.
class EffectBook {
public:
    // Interface.
    static Signal UiClick();
    static Signal UiBack();
    static Signal MenuOpen();
    static Signal MenuClose();
    static Signal CountdownBeep();
    static Signal GoalChime();
    static Signal StageClear();
    // Water.
    static Signal WaterEnter();
    static Signal WaterStep();
    static Signal WaterExit();
    // Movement.
    static Signal JumpWhoosh();
    static Signal LandingThud();
    static Signal SlideStart();
    static Signal SlideWhoosh();
    static Signal RingBump();
    // The player's own clips: footsteps on tile (variant 0, 1, ...) and landing.
    static Signal FootstepTile(int variant);
    static Signal PlayerLand();

private:
    // Droplets thrown up by a splash, falling back over [from, to) seconds.
    static void AddDroplets(Signal& into, int count, float from, float to, float level, std::uint32_t seed);
    // Air bubbles: a cloud of short rising tones. Small bubbles ring high and
    // briefly; crowded clouds thin out toward their end.
    struct Bubbles {
        int count;
        float from, to;               // seconds
        float lowHertz, highHertz;
        float shortest, longest;      // seconds each bubble rings
        float level;
        bool crowdAtStart;
    };
    static void AddBubbles(Signal& into, const Bubbles& cloud, std::uint32_t seed);
    // A sound with a little room around it (the interface and fanfare sounds).
    static Signal WithRoom(const Signal& dry, float wet);
};
