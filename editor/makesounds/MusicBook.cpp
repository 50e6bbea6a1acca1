/*
 * Holds the music as plain data: each builder fills a Song with chords, patterns, tune and mix
 * levels, and Songs returns them in a fixed order. Bars count from zero, and beats count from zero
 * within a bar. Arpeggio, bass, piano and drum patterns repeat in every bar over that bar's chord
 * or root, while melody notes name their own bar. Parts left unset stay silent. A new tempo should
 * divide 22050 * 60 evenly, as 72, 90, 100 and 108 do, so that a beat is a whole number of
 * samples.
 */
#include "MusicBook.h"

// Note numbers are MIDI: 60 is middle C.
std::vector<Song> MusicBook::Songs() { return {Title(), Poolside(), Splash(), Sunlight()}; }

// Calm and open: slow pads, a sparse bell tune, no drums but a whisper of shaker.
Song MusicBook::Title() {
    Song song;
    song.name = "bgm_title";
    song.bpm = 72;
    song.bars = {
        {48, {60, 64, 67, 71}},  // Cmaj7
        {45, {57, 60, 64, 67}},  // Am7
        {41, {53, 57, 60, 64}},  // Fmaj7
        {43, {55, 59, 62, 64}},  // G6
        {40, {52, 55, 59, 62}},  // Em7
        {45, {57, 60, 64, 67}},  // Am7
        {38, {53, 57, 60, 62}},  // Dm7
        {43, {55, 60, 62, 67}},  // Gsus4
    };
    // Eight half-beat steps fill the bar. Index 4 is the chord's lowest note two octaves up, so
    // the first bar climbs 72, 76, 79, 83, 84 and comes back down.
    song.arpeggio = {0, 1, 2, 3, 4, 3, 2, 1};
    song.arpeggioStep = 0.5f;
    // Root for two beats, then the fifth above it: 48 and 55 in the first bar.
    song.bassline = {{0.0f, 0, 2.0f}, {2.0f, 7, 2.0f}};
    // The fields are bar, beat, MIDI note and beats. A note whose bar lies beyond the chord list
    // would not be played.
    song.melody = {
        {0, 0.0f, 76, 1.5f}, {0, 1.5f, 74, 0.5f}, {0, 2.0f, 72, 2.0f},
        {1, 0.0f, 72, 1.0f}, {1, 1.0f, 76, 1.0f}, {1, 2.0f, 79, 2.0f},
        {2, 0.0f, 77, 1.5f}, {2, 1.5f, 76, 0.5f}, {2, 2.0f, 72, 2.0f},
        {3, 0.0f, 74, 3.0f}, {3, 3.0f, 71, 1.0f},
        {4, 0.0f, 71, 1.0f}, {4, 1.0f, 74, 1.0f}, {4, 2.0f, 79, 2.0f},
        {5, 0.0f, 76, 2.0f}, {5, 2.0f, 72, 2.0f},
        {6, 0.0f, 74, 1.0f}, {6, 1.0f, 77, 1.0f}, {6, 2.0f, 81, 1.5f}, {6, 3.5f, 79, 0.5f},
        {7, 0.0f, 79, 2.0f}, {7, 2.0f, 74, 2.0f},
    };
    // Soft hits on steps 2, 6, 10 and 14 fall halfway between the beats.
    song.shaker = "..o...o...o...o.";
    // In order: pad, piano, arpeggio, bass, melody, drums. The pad and piano levels are shared out
    // among the chord's notes, so 0.55 gives each of four pad notes about 0.14.
    song.levels = {0.55f, 0.0f, 0.16f, 0.3f, 0.22f, 0.5f};
    song.reverb = 0.45f;
    return song;
}

// Bright and easy: electric piano on the off-beats, rolling marimba, light kit.
Song MusicBook::Poolside() {
    Song song;
    song.name = "bgm_stage1";
    song.bpm = 100;
    song.bars = {
        {41, {53, 57, 60, 64}},  // Fmaj7
        {43, {55, 58, 62, 65}},  // Gm7
        {45, {55, 57, 60, 64}},  // Am7
        {46, {53, 57, 58, 62}},  // Bbmaj7
        {41, {53, 57, 60, 64}},  // Fmaj7
        {38, {53, 57, 60, 62}},  // Dm7
        {43, {55, 58, 62, 65}},  // Gm7
        {48, {55, 58, 60, 65}},  // C7sus4
        {46, {53, 57, 58, 62}},  // Bbmaj7
        {45, {55, 57, 60, 64}},  // Am7
        {43, {55, 58, 62, 65}},  // Gm7
        {48, {52, 55, 58, 60}},  // C7
    };
    // Skips up two and back one, so the first bar runs 65, 72, 69, 76, 72, 77, 76, 81.
    song.arpeggio = {0, 2, 1, 3, 2, 4, 3, 5};
    song.arpeggioStep = 0.5f;
    song.pianoHits = {0.5f, 1.5f, 2.5f, 3.5f};
    // At 100 bpm this holds the chord for 0.24 s.
    song.pianoBeats = 0.4f;
    // Over the root 41 this plays 41, 41, 48, 53, 48, with a gap between beats 1 and 1.5.
    song.bassline = {{0.0f, 0, 1.0f}, {1.5f, 0, 0.5f}, {2.0f, 7, 1.0f}, {3.0f, 12, 0.5f}, {3.5f, 7, 0.5f}};
    // Sixteen steps to a bar, four to a beat: hits on beats 0 and 2 and a soft one at 2.5.
    song.kick = "x.......x.o.....";
    song.snap = "....x.......x...";
    // The loud hits fall between the beats; the extra soft one on the last step leads into the
    // next bar.
    song.shaker = "o.x.o.x.o.x.o.xo";
    // The melody level is zero because this song has no melody.
    song.levels = {0.3f, 0.28f, 0.14f, 0.42f, 0.0f, 0.55f};
    song.reverb = 0.3f;
    return song;
}

// Sunny and swinging gently: a bell tune over pads and a rolling sixteenth marimba.
Song MusicBook::Splash() {
    Song song;
    song.name = "bgm_stage2";
    song.bpm = 90;
    song.bars = {
        {38, {54, 57, 61, 62}},  // Dmaj7
        {47, {54, 57, 59, 62}},  // Bm7
        {43, {54, 55, 59, 62}},  // Gmaj7
        {45, {54, 57, 61, 64}},  // A6
        {38, {54, 57, 61, 62}},  // Dmaj7
        {42, {52, 54, 57, 61}},  // F#m7
        {43, {54, 55, 59, 62}},  // Gmaj7
        {45, {52, 57, 62, 64}},  // Asus4
        {40, {52, 55, 59, 62}},  // Em7
        {42, {52, 54, 57, 61}},  // F#m7
        {43, {54, 55, 59, 62}},  // Gmaj7
        {45, {55, 57, 62, 64}},  // A7sus4
    };
    // Sixteen quarter-beat steps fill one bar. Changing the step length without the list would cut
    // the figure short or repeat it within the bar.
    song.arpeggio = {0, 1, 2, 3, 4, 3, 2, 1, 0, 2, 1, 3, 2, 4, 3, 1};
    song.arpeggioStep = 0.25f;
    // The fifth is struck twice, at 1.5 and 2, before the octave leads on: 38, 45, 45, 50 in the
    // first bar.
    song.bassline = {{0.0f, 0, 1.5f}, {1.5f, 7, 0.5f}, {2.0f, 7, 1.5f}, {3.5f, 12, 0.5f}};
    song.melody = {
        {0, 0.0f, 78, 1.0f}, {0, 1.0f, 81, 1.0f}, {0, 2.0f, 83, 1.5f}, {0, 3.5f, 81, 0.5f},
        {1, 0.0f, 78, 2.0f}, {1, 2.0f, 74, 1.0f}, {1, 3.0f, 76, 1.0f},
        {2, 0.0f, 78, 1.0f}, {2, 1.0f, 79, 1.0f}, {2, 2.0f, 83, 2.0f},
        {3, 0.0f, 81, 3.0f}, {3, 3.0f, 76, 1.0f},
        {4, 0.0f, 78, 1.0f}, {4, 1.0f, 81, 1.0f}, {4, 2.0f, 86, 1.5f}, {4, 3.5f, 85, 0.5f},
        {5, 0.0f, 81, 2.0f}, {5, 2.0f, 78, 2.0f},
        {6, 0.0f, 79, 1.0f}, {6, 1.0f, 78, 1.0f}, {6, 2.0f, 74, 2.0f},
        {7, 0.0f, 76, 3.0f},
        {8, 0.0f, 79, 1.5f}, {8, 1.5f, 78, 0.5f}, {8, 2.0f, 76, 1.0f}, {8, 3.0f, 74, 1.0f},
        {9, 0.0f, 76, 1.0f}, {9, 1.0f, 78, 1.0f}, {9, 2.0f, 81, 2.0f},
        {10, 0.0f, 83, 1.0f}, {10, 1.0f, 81, 1.0f}, {10, 2.0f, 78, 1.0f}, {10, 3.0f, 79, 1.0f},
        {11, 0.0f, 76, 2.0f}, {11, 2.0f, 74, 1.0f}, {11, 3.0f, 76, 1.0f},
    };
    // The second kick falls on step 10, half a beat after the soft snap on step 8.
    song.kick = "x.........x.....";
    song.snap = "........o.......";
    song.shaker = "x.o.o.o.x.o.o.o.";
    song.levels = {0.4f, 0.0f, 0.1f, 0.38f, 0.3f, 0.5f};
    song.reverb = 0.35f;
    return song;
}

// Bouncy and bright: off-beat piano stabs, a syncopated bass, and a tune in the second half.
Song MusicBook::Sunlight() {
    Song song;
    song.name = "bgm_stage3";
    song.bpm = 108;
    // The chords are named once because the sixteen bars reuse them; an edit here changes every
    // bar that plays the chord.
    const Song::Bar e{40, {56, 59, 63, 64}};      // Emaj7
    const Song::Bar cSharpMinor{37, {56, 59, 61, 64}};  // C#m7
    const Song::Bar a{45, {56, 57, 61, 64}};      // Amaj7
    const Song::Bar b{47, {54, 59, 63, 68}};      // B6
    const Song::Bar gSharpMinor{44, {56, 59, 63, 66}};  // G#m7
    const Song::Bar fSharpMinor{42, {54, 57, 61, 64}};  // F#m7
    const Song::Bar bSus{47, {52, 54, 59, 64}};   // Bsus4
    song.bars = {e, cSharpMinor, a, b, e, cSharpMinor, a, b,
                 a, gSharpMinor, fSharpMinor, bSus, a, b, cSharpMinor, bSus};
    // Index 6 is the third chord note two octaves up, 87 over the first chord. It relies on
    // four-note chords: with three notes there are six tones and 6 would wrap round to the lowest.
    song.arpeggio = {0, 1, 2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 6, 5, 4, 2};
    song.arpeggioStep = 0.25f;
    song.pianoHits = {0.5f, 1.5f, 2.5f, 3.5f};
    song.pianoBeats = 0.25f;
    // The octave at 0.75 comes a sixteenth before beat 1, which gives the push.
    song.bassline = {{0.0f, 0, 0.75f}, {0.75f, 12, 0.5f}, {1.5f, 7, 0.5f},
                     {2.0f, 0, 0.75f}, {3.0f, 7, 0.5f}, {3.5f, 12, 0.5f}};
    // The tune starts at bar 8, so the first eight bars are accompaniment alone. Moving or adding
    // bars means renumbering these notes.
    song.melody = {
        {8, 0.0f, 76, 0.5f}, {8, 0.5f, 78, 0.5f}, {8, 1.0f, 80, 1.0f}, {8, 2.0f, 83, 1.5f}, {8, 3.5f, 80, 0.5f},
        {9, 0.0f, 78, 1.0f}, {9, 1.0f, 75, 1.0f}, {9, 2.0f, 78, 2.0f},
        {10, 0.0f, 73, 0.5f}, {10, 0.5f, 76, 0.5f}, {10, 1.0f, 78, 1.0f}, {10, 2.0f, 81, 1.5f}, {10, 3.5f, 80, 0.5f},
        {11, 0.0f, 78, 3.0f}, {11, 3.0f, 76, 1.0f},
        {12, 0.0f, 76, 1.0f}, {12, 1.0f, 80, 1.0f}, {12, 2.0f, 83, 1.0f}, {12, 3.0f, 85, 1.0f},
        {13, 0.0f, 87, 2.0f}, {13, 2.0f, 83, 2.0f},
        {14, 0.0f, 85, 1.0f}, {14, 1.0f, 83, 1.0f}, {14, 2.0f, 80, 2.0f},
        {15, 0.0f, 78, 2.0f}, {15, 2.0f, 76, 2.0f},
    };
    song.kick = "x.....x...x.....";
    // The soft hit on the last step is a pickup into the next bar.
    song.snap = "....x.......x..o";
    song.hat = "o.x.o.x.o.x.o.x.";
    song.shaker = "..o...o...o...o.";
    song.levels = {0.25f, 0.24f, 0.1f, 0.45f, 0.28f, 0.6f};
    song.reverb = 0.28f;
    return song;
}
