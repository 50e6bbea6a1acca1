#pragma once

#include <cstdint>

#include "Signal.h"

// One note of each instrument the music and the musical effects use, as a
// mono signal that includes its release. Frequencies in hertz, lengths in
// seconds (how long the note is held).
class Instruments {
public:
    static float Hertz(int midiNote);

    // A soft, slowly opening string-like pad of three detuned saws.
    static Signal Pad(float hertz, float held, std::uint32_t seed);
    // A round electric piano (two-operator FM with a faint bell tine).
    static Signal ElectricPiano(float hertz, float held, float velocity);
    // A wooden mallet: fundamental with the bar's fourth and tenth partials.
    static Signal Marimba(float hertz, float velocity);
    // A glockenspiel: bright inharmonic partials that ring.
    static Signal Bell(float hertz, float velocity);
    // A warm plucked bass.
    static Signal Bass(float hertz, float held);
    // A synth-brass note for fanfares.
    static Signal Brass(float hertz, float held);

    // Light percussion.
    static Signal Kick(float velocity);
    static Signal Shaker(float velocity, std::uint32_t seed);
    static Signal Snap(float velocity, std::uint32_t seed);
    static Signal HiHat(float velocity, std::uint32_t seed);
};
