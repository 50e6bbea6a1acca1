#pragma once

#include <string>
#include <vector>

// A looping piece of music written as data: a chord per bar and the parts
// that play over it. Beats are quarter notes; drum patterns have sixteen
// steps per bar ('x' hit, 'o' soft hit, '.' rest).
struct Song {
    struct Bar {
        int bass = 0;            // MIDI note of the root
        std::vector<int> chord;  // MIDI notes of the pad voicing
    };
    struct Note {
        int bar = 0;
        float beat = 0.0f;
        int midi = 0;
        float beats = 1.0f;
    };
    struct BassStep {
        float beat = 0.0f;
        int semitones = 0;  // above the bar's root
        float beats = 1.0f;
    };
    struct Levels {
        float pad = 0.0f, piano = 0.0f, arpeggio = 0.0f, bass = 0.0f, melody = 0.0f, drums = 0.0f;
    };

    std::string name;
    int bpm = 90;
    std::vector<Bar> bars;
    // Indices into the arpeggio's tones (the chord an octave up, then two), one per step.
    std::vector<int> arpeggio;
    float arpeggioStep = 0.5f;  // beats per arpeggio note
    std::vector<float> pianoHits;  // beats in the bar where the piano plays the chord
    float pianoBeats = 1.0f;
    std::vector<BassStep> bassline;
    std::vector<Note> melody;
    std::string kick, snap, hat, shaker;
    Levels levels;
    float reverb = 0.3f;
};
