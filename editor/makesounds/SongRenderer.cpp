/*
 * Renders a Song into a stereo loop that repeats without a seam. Render plays the whole song twice
 * in a row, adds the reverb and keeps the second half. PlayPass walks the bars, PlayBar places the
 * pitched parts of one bar and PlayDrums its percussion, all by adding Instruments notes into the
 * same mix at absolute times.
 */
#include "SongRenderer.h"

#include <algorithm>

#include "Instruments.h"
#include "Reverb.h"

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = 16;

float BeatSeconds(const Song& song) { return 60.0f / static_cast<float>(song.bpm); }

// 72 bpm gives 18375 samples a beat. A tempo such as 110 would be rounded down here but not in
// BeatSeconds, and the notes would drift against the loop length. The tempo must not be zero.
size_t LoopFrames(const Song& song) {
    // Tempos are chosen so that a beat is a whole number of samples.
    const size_t framesPerBeat = static_cast<size_t>(kSampleRate) * 60 / static_cast<size_t>(song.bpm);
    return framesPerBeat * kBeatsPerBar * song.bars.size();
}

// Spreads the notes of a chord across the stereo field.
float SpreadPan(size_t index, size_t count) {
    // Four notes land at -0.5, -0.17, 0.17 and 0.5; a single note stays in the middle.
    return count < 2 ? 0.0f : -0.5f + static_cast<float>(index) / static_cast<float>(count - 1);
}

std::vector<int> ArpeggioTones(const std::vector<int>& chord) {
    std::vector<int> tones;
    // All notes of the lower octave come first, so {60, 64, 67, 71} gives 72, 76, 79, 83, 84, 88,
    // 91, 95.
    for (int octave : {12, 24})
        for (int note : chord) tones.push_back(note + octave);
    return tones;
}

}  // namespace

StereoMix SongRenderer::Render(const Song& song) {
    const size_t loop = LoopFrames(song);
    const float loopSeconds = static_cast<float>(loop) / kSampleRate;
    StereoMix twice(2.0f * loopSeconds);
    PlayPass(song, twice, 0.0f);
    // Notes and reverb still ringing at the end of the first pass spill into this one, just as
    // they must when the loop jumps back to its start.
    PlayPass(song, twice, loopSeconds);
    Reverb(0.75f, 0.35f).Apply(twice, song.reverb);

    // Cut only after the reverb has run over both passes, or the loop would open without its tail.
    StereoMix kept(loopSeconds);
    for (size_t i = 0; i < loop; ++i) {
        kept.left()[i] = twice.left()[loop + i];
        kept.right()[i] = twice.right()[loop + i];
    }
    return kept;
}

void SongRenderer::PlayPass(const Song& song, StereoMix& mix, float passStart) {
    const float barSeconds = kBeatsPerBar * BeatSeconds(song);
    for (size_t bar = 0; bar < song.bars.size(); ++bar)
        PlayBar(song, static_cast<int>(bar), mix, passStart + static_cast<float>(bar) * barSeconds);
}

void SongRenderer::PlayBar(const Song& song, int barIndex, StereoMix& mix, float barStart) {
    const Song::Bar& bar = song.bars[static_cast<size_t>(barIndex)];
    const float beat = BeatSeconds(song);
    const Song::Levels& level = song.levels;
    const size_t notes = bar.chord.size();

    for (size_t n = 0; n < notes; ++n) {
        const float hertz = Instruments::Hertz(bar.chord[n]);
        // Uses two seeds per note, so up to eight notes a bar get seeds of their own. They depend
        // on the bar and not the pass, so both passes sound alike.
        const auto seed = static_cast<std::uint32_t>(barIndex * 16 + n * 2 + 1);
        // Two differently seeded takes of the same note make the pad wide.
        mix.AddStereo(Instruments::Pad(hertz, kBeatsPerBar * beat, seed),
                      Instruments::Pad(hertz, kBeatsPerBar * beat, seed + 1), barStart, level.pad / notes);
    }
    for (float hit : song.pianoHits)
        for (size_t n = 0; n < notes; ++n)
            mix.Add(Instruments::ElectricPiano(Instruments::Hertz(bar.chord[n]), song.pianoBeats * beat, 0.8f),
                    barStart + hit * beat, level.piano / notes, SpreadPan(n, notes));

    const std::vector<int> tones = ArpeggioTones(bar.chord);
    // Half-beat steps give 8 notes and quarter-beat steps 16; a step of zero or less turns the
    // arpeggio off.
    const int steps = song.arpeggioStep > 0 ? static_cast<int>(kBeatsPerBar / song.arpeggioStep) : 0;
    for (int s = 0; s < steps && !song.arpeggio.empty(); ++s) {
        const int tone = song.arpeggio[static_cast<size_t>(s) % song.arpeggio.size()];
        const float accent = s % 2 == 0 ? 1.0f : 0.75f;
        // Both indices wrap round, so the chord needs at least one note whenever an arpeggio is
        // set. Steps go two to the left, then two to the right.
        mix.Add(Instruments::Marimba(Instruments::Hertz(tones[static_cast<size_t>(tone) % tones.size()]), accent),
                barStart + s * song.arpeggioStep * beat, level.arpeggio, s % 4 < 2 ? -0.35f : 0.35f);
    }

    // Held for 90% of its length, so that repeated notes stay distinct: a 0.6 s step is held for
    // 0.54 s.
    for (const Song::BassStep& step : song.bassline)
        mix.Add(Instruments::Bass(Instruments::Hertz(bar.bass + step.semitones), step.beats * beat * 0.9f),
                barStart + step.beat * beat, level.bass, 0.0f);

    for (const Song::Note& note : song.melody)
        if (note.bar == barIndex)
            mix.Add(Instruments::Bell(Instruments::Hertz(note.midi), 0.9f), barStart + note.beat * beat, level.melody,
                    0.15f);

    PlayDrums(song, mix, barStart, barIndex);
}

void SongRenderer::PlayDrums(const Song& song, StereoMix& mix, float barStart, int barIndex) {
    const float step = BeatSeconds(song) * kBeatsPerBar / kStepsPerBar;
    const float drums = song.levels.drums;
    // Characters other than 'x' and 'o' count as rests.
    auto velocity = [](char c) { return c == 'x' ? 1.0f : c == 'o' ? 0.5f : 0.0f; };
    for (int s = 0; s < kStepsPerBar; ++s) {
        const float at = barStart + s * step;
        // Multiplied by 3 for the hat and 5 for the shaker, so that sounds struck on the same step
        // don't share one noise.
        const auto seed = static_cast<std::uint32_t>(barIndex * kStepsPerBar + s + 7);
        auto hit = [&](const std::string& pattern) {
            // A short or empty pattern is silent for the remaining steps.
            return s < static_cast<int>(pattern.size()) ? velocity(pattern[static_cast<size_t>(s)]) : 0.0f;
        };
        // A rest returns 0, which skips the synthesis altogether.
        if (float v = hit(song.kick)) mix.Add(Instruments::Kick(v), at, drums, 0.0f);
        if (float v = hit(song.snap)) mix.Add(Instruments::Snap(v, seed), at, drums * 0.6f, 0.1f);
        if (float v = hit(song.hat)) mix.Add(Instruments::HiHat(v, seed * 3), at, drums * 0.35f, 0.3f);
        if (float v = hit(song.shaker)) mix.Add(Instruments::Shaker(v, seed * 5), at, drums * 0.45f, -0.3f);
    }
}
