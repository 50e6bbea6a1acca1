/*
 * Synthesizes short sound effects from noise and sine tones. Small builders return single layers
 * such as a thump, a bubble or a click; each sound mixes several of them at chosen start times,
 * and some then pass through WithRoom for reverb. Every sound ends in Finished, which trims, fades
 * and sets the peak, so the levels given to Mix matter only relative to each other within one
 * sound. Noise sources, filters and oscillators are local objects with seeds given in the code, so
 * nothing here is carried from one call to the next.
 */
#include "EffectBook.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Biquad.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "StereoMix.h"
#include "engine/math/Mathf.h"

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;

float TimeOf(size_t i) { return static_cast<float>(i) / kSampleRate; }

using Curve = std::function<float(float)>;

// Noise through a band-pass whose centre and level follow curves over time.
Signal BandNoise(float seconds, std::uint32_t seed, const Curve& centre, float q, const Curve& level) {
    Signal out(seconds);
    Noise noise(seed);
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The filter is retuned on each sample while its history runs on, which lets the centre
        // sweep without restarting the filter. The level is applied after the filter, so it shapes
        // the output and not what the filter remembers.
        band.SetBandPass(centre(t), q);
        out[i] = band.Process(noise.Next()) * level(t);
    }
    // The quarter limit keeps the fade from swallowing short bursts: 0.06 s fades over 0.015 s,
    // while 0.2 s or more gets the full 0.05 s.
    out.FadeOut(std::min(0.05f, seconds / 4.0f));
    return out;
}

// A sine gliding from one pitch to another (exponentially), with a plucked level.
Signal Glide(float fromHertz, float toHertz, float glideSeconds, float seconds, float attack, float tau) {
    Signal out(seconds);
    Oscillator tone;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Once glideSeconds has passed, k stays at 1 and the pitch holds at toHertz. The glide
        // runs in equal ratios: from 2400 to 1400 Hz the halfway pitch is about 1833, not 1900.
        // Both glideSeconds and fromHertz are divisors and must not be zero.
        const float k = std::min(t / glideSeconds, 1.0f);
        out[i] = tone.Sine(fromHertz * std::pow(toHertz / fromHertz, k)) * Envelope::Pluck(t, attack, tau);
    }
    return out;
}

// A low body thump: a falling sine.
Signal Thump(float fromHertz, float toHertz, float tau) {
    // Glide time and length both follow tau: 0.12 gives a 0.144 s fall within a 0.6 s sound.
    return Glide(fromHertz, toHertz, tau * 1.2f, tau * 5.0f, 0.002f, tau);
}

// One air bubble: a short tone whose pitch rises as it nears the surface.
Signal Bubble(float hertz, float seconds) {
    Signal out(seconds);
    Oscillator tone;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Climbs from 1 to 1.9 over the bubble, whatever its length, so shorter bubbles chirp
        // faster.
        const float rise = 1.0f + 0.9f * t / seconds;
        out[i] = tone.Sine(hertz * rise) * Envelope::Pluck(t, 0.002f, seconds / 3.0f);
    }
    out.FadeOut(seconds / 3.0f);
    return out;
}

// One drop landing on water: a bright "plink" rising in pitch.
Signal Drip(float hertz) {
    Signal out = Glide(hertz, hertz * 1.8f, 0.02f, 0.08f, 0.001f, 0.016f);
    out.FadeOut(0.03f);
    return out;
}

// A hard-soled step on tile: a bright click over a short body knock.
Signal TileStrike(float clickHertz, float bodyHertz, float level, std::uint32_t seed) {
    Signal out = BandNoise(0.06f, seed, [=](float) { return clickHertz; }, 1.3f,
                           [](float t) { return Envelope::Pluck(t, 0.0005f, 0.007f) * 3.0f; });
    out.Mix(Glide(bodyHertz * 1.3f, bodyHertz, 0.015f, 0.1f, 0.001f, 0.02f), 0.0f, 0.55f);
    out.Scale(level);
    return out;
}

// Sole grit: a faint high scrape.
Signal Scuff(float seconds, float level, std::uint32_t seed) {
    return BandNoise(seconds, seed, [](float) { return 5500.0f; }, 0.7f,
                     [=](float t) { return level * Envelope::Swell(t, seconds, 0.2f); });
}

// Trims the inaudible tail, fades the end and sets the peak level. A ringing
// sound longer than maxSeconds fades out over its last third instead.
Signal Finished(Signal s, float peak, float maxSeconds = 10.0f) {
    // Trimming comes first so that the length test and the fade see only the audible part.
    // Normalizing comes last because cutting and fading can lower the peak. With maxSeconds at
    // 2.0, a longer sound is cut to 2 s and fades over the last 0.67 s; a 0.2 s sound fades over
    // 0.04 s.
    s.TrimTail(0.002f);
    if (s.seconds() > maxSeconds) {
        s.Truncate(maxSeconds);
        s.FadeOut(maxSeconds / 3.0f);
    } else {
        s.FadeOut(std::min(0.05f, 0.2f * s.seconds()));
    }
    s.NormalizePeak(peak);
    return s;
}

}  // namespace

void EffectBook::AddDroplets(Signal& into, int count, float from, float to, float level, std::uint32_t seed) {
    Noise random(seed);
    for (int i = 0; i < count; ++i) {
        const float at = random.Range(from, to);
        // Later drops are quieter: the factor is 1 at from and 0.4 at to. The two times must
        // differ, since their distance is the divisor.
        const float fade = 1.0f - 0.6f * (at - from) / (to - from);
        into.Mix(Drip(random.Range(1100.0f, 2600.0f)), at, level * fade * random.Range(0.4f, 1.0f));
    }
}

void EffectBook::AddBubbles(Signal& into, const Bubbles& cloud, std::uint32_t seed) {
    Noise random(seed);
    for (int i = 0; i < cloud.count; ++i) {
        const float u = random.Uniform();
        // Squaring pulls bubbles towards the start: u = 0.5 lands a quarter of the way through the
        // span, so half of an even spread falls in its first quarter. The fade below uses u
        // itself, giving 0.65 for that bubble.
        const float place = cloud.crowdAtStart ? u * u : u;
        const float at = cloud.from + (cloud.to - cloud.from) * place;
        const float fade = cloud.crowdAtStart ? 1.0f - 0.7f * u : 1.0f;
        into.Mix(Bubble(random.Range(cloud.lowHertz, cloud.highHertz), random.Range(cloud.shortest, cloud.longest)),
                 at, cloud.level * fade * random.Range(0.5f, 1.0f));
    }
}

Signal EffectBook::WithRoom(const Signal& dry, float wet) {
    // The extra 1.2 s gives the reverb room to ring on after the dry sound ends.
    StereoMix room(dry.seconds() + 1.2f);
    room.Add(dry, 0.0f, 1.0f, 0.0f);
    Reverb(0.55f, 0.45f).Apply(room, wet);
    Signal out(room.left().seconds());
    // The mean of both sides returns the stereo room to one channel without doubling the level.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (room.left()[i] + room.right()[i]);
    return out;
}

Signal EffectBook::UiClick() {
    Signal s = Glide(2400.0f, 1400.0f, 0.015f, 0.08f, 0.0008f, 0.012f);
    s.Mix(BandNoise(0.01f, 11, [](float) { return 4000.0f; }, 1.0f,
                    [](float t) { return Envelope::Pluck(t, 0.0003f, 0.002f); }),
          0.0f, 0.5f);
    return Finished(s, 0.7f);
}

Signal EffectBook::UiBack() {
    auto blip = [](float hertz, float seconds) {
        Signal b(seconds);
        // Each partial has its own oscillator because they run at different frequencies and each
        // must keep its own phase.
        Oscillator fundamental, third;
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = (fundamental.Sine(hertz) + 0.25f * third.Sine(3.0f * hertz)) *
                   Envelope::Pluck(TimeOf(i), 0.003f, seconds / 3.0f);
        b.FadeOut(0.01f);
        return b;
    };
    Signal s;
    s.Mix(blip(784.0f, 0.08f), 0.0f);
    // Starts 5 ms before the first blip ends, inside that blip's 10 ms fade, so the two notes join
    // without a gap.
    s.Mix(blip(587.0f, 0.14f), 0.075f);
    return Finished(WithRoom(s, 0.25f), 0.7f, 0.4f);
}

Signal EffectBook::MenuOpen() {
    Signal s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) s.Mix(Instruments::Marimba(Instruments::Hertz(notes[i]), 1.0f), 0.055f * i, 0.8f);
    // The noise sweeps up from 800 to 3050 Hz in its 0.25 s, under notes that start 55 ms apart.
    s.Mix(BandNoise(0.25f, 21, [](float t) { return 800.0f + 9000.0f * t; }, 1.5f,
                    [](float t) { return 0.5f * Envelope::Swell(t, 0.25f, 0.7f); }),
          0.0f);
    return Finished(WithRoom(s, 0.25f), 0.75f, 0.7f);
}

Signal EffectBook::MenuClose() {
    Signal s;
    const int notes[] = {84, 79, 76, 72};
    for (int i = 0; i < 4; ++i) s.Mix(Instruments::Marimba(Instruments::Hertz(notes[i]), 1.0f), 0.055f * i, 0.8f);
    // Falls from 3000 to 750 Hz. The line would reach zero at a third of a second, so a longer
    // burst needs a gentler slope, or the filter's clamp holds it at 10 Hz.
    s.Mix(BandNoise(0.25f, 22, [](float t) { return 3000.0f - 9000.0f * t; }, 1.5f,
                    [](float t) { return 0.5f * Envelope::Swell(t, 0.25f, 0.3f); }),
          0.0f);
    return Finished(WithRoom(s, 0.25f), 0.75f, 0.7f);
}

Signal EffectBook::CountdownBeep() {
    Signal s(0.2f);
    Oscillator low, high;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = (low.Sine(880.0f) + 0.3f * high.Sine(1760.0f)) * Envelope::Adsr(TimeOf(i), 0.005f, 0.05f, 0.8f, 0.04f, 0.14f);
    return Finished(s, 0.7f);
}

Signal EffectBook::GoalChime() {
    Signal s;
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) s.Mix(Instruments::Bell(Instruments::Hertz(notes[i]), 1.0f), 0.09f * i, 0.7f);
    // Enters together with the fourth bell, at 3 x 0.09 = 0.27 s.
    s.Mix(Instruments::ElectricPiano(Instruments::Hertz(72), 1.0f, 0.6f), 0.27f, 0.4f);
    return Finished(WithRoom(s, 0.35f), 0.85f, 2.0f);
}

Signal EffectBook::StageClear() {
    struct Hit {
        float at;
        int note;
        float held;
    };
    // Start time, note and held time. The short notes are held a little less than the distance to
    // the next one, 0.11 s of 0.13 at first, which separates them.
    const Hit line[] = {{0.0f, 67, 0.11f}, {0.13f, 72, 0.11f}, {0.26f, 76, 0.11f}, {0.39f, 79, 0.28f},
                        {0.72f, 76, 0.11f}, {0.86f, 79, 1.2f}};
    Signal s;
    for (const Hit& hit : line) s.Mix(Instruments::Brass(Instruments::Hertz(hit.note), hit.held), hit.at, 0.6f);
    // The chord, the first sparkle, the kick and the snap all start at 0.86 s with the last note
    // of the line; moving that note means moving all of them.
    for (int note : {60, 64, 67, 72}) s.Mix(Instruments::Brass(Instruments::Hertz(note), 1.2f), 0.86f, 0.3f);
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) s.Mix(Instruments::Bell(Instruments::Hertz(sparkle[i]), 0.8f), 0.86f + 0.07f * i, 0.3f);
    s.Mix(Instruments::Kick(1.0f), 0.86f, 0.5f);
    s.Mix(Instruments::Snap(1.0f, 31), 0.86f, 0.3f);
    return Finished(WithRoom(s, 0.3f), 0.9f, 3.0f);
}

Signal EffectBook::WaterEnter() {
    Signal s(1.3f);
    s.Mix(Thump(110.0f, 45.0f, 0.12f), 0.0f, 0.7f);
    // The centre shoots from 500 to 2100 Hz in the first 0.04 s, then sinks to about 870 Hz by 0.6
    // s. The two pieces meet at 2100, so a change to one slope or the break time must keep them
    // equal there.
    Signal body = BandNoise(0.6f, 51,
                            [](float t) { return t < 0.04f ? 500.0f + 40000.0f * t : 2100.0f - 2200.0f * (t - 0.04f); },
                            1.3f, [](float t) { return Envelope::Pluck(t, 0.008f, 0.14f) * 2.4f; });
    s.Mix(body, 0.0f);
    // The body of a splash is a burst of small bubbles, then a few big ones rise.
    AddBubbles(s, {90, 0.0f, 0.5f, 500.0f, 2200.0f, 0.012f, 0.035f, 0.35f, true}, 52);
    // The last of these can start near 1.15 s and lasts at most 0.09 s, so it ends within the 1.3
    // s signal.
    AddBubbles(s, {22, 0.3f, 1.15f, 280.0f, 900.0f, 0.04f, 0.09f, 0.4f, true}, 53);
    AddDroplets(s, 20, 0.15f, 0.75f, 0.3f, 54);
    return Finished(s, 0.9f);
}

Signal EffectBook::WaterStep() {
    Signal s(0.4f);
    s.Mix(Thump(190.0f, 120.0f, 0.03f), 0.0f, 0.3f);
    // The centre drops from 1500 to 900 Hz over the 0.2 s burst.
    s.Mix(BandNoise(0.2f, 61, [](float t) { return 1500.0f - 3000.0f * t; }, 1.3f,
                    [](float t) { return Envelope::Pluck(t, 0.005f, 0.04f) * 2.0f; }),
          0.0f);
    AddBubbles(s, {24, 0.0f, 0.16f, 700.0f, 2400.0f, 0.01f, 0.03f, 0.35f, true}, 62);
    AddBubbles(s, {4, 0.08f, 0.3f, 450.0f, 1100.0f, 0.03f, 0.06f, 0.3f, false}, 63);
    AddDroplets(s, 4, 0.06f, 0.25f, 0.25f, 64);
    return Finished(s, 0.8f);
}

Signal EffectBook::WaterExit() {
    Signal s(1.45f);
    // Water pouring off: a gurgling bed under a steady stream of small bubbles, thinning away.
    Noise gurgle(71);
    float wobble = 0.0f;
    Signal pour = BandNoise(0.8f, 72, [](float t) { return 1100.0f + 300.0f * std::sin(kTwoPi * 3.0f * t); }, 1.5f,
                            [](float t) { return Envelope::Swell(t, 0.8f, 0.1f) * 1.2f; });
    for (size_t i = 0; i < pour.size(); ++i) {
        // A one-pole smoother turns the noise into a slow random drift. With so small a step the
        // drift stays small, hence the factor of 8 below; the 0.5 there keeps the pour from
        // falling silent when the drift crosses zero.
        wobble += 0.004f * (gurgle.Next() - wobble);
        pour[i] *= 0.5f + 8.0f * std::abs(wobble);
    }
    s.Mix(pour, 0.0f);
    AddBubbles(s, {110, 0.0f, 0.75f, 600.0f, 2200.0f, 0.01f, 0.03f, 0.3f, true}, 73);
    // Then drops, further and further apart.
    Noise random(74);
    float at = 0.35f;
    // The gap grows with the square of i: 0.05 s after the first drop, 0.2 to 0.35 s after the
    // sixth. The time limit ends the loop after eight drops at most, and it lets the last 0.08 s
    // drip finish within 1.45 s.
    for (int i = 0; i < 12 && at < 1.35f; ++i) {
        s.Mix(Drip(random.Range(750.0f, 1500.0f)), at, 0.5f * (1.0f - 0.05f * i));
        at += 0.05f + 0.01f * i * i * random.Range(0.6f, 1.2f);
    }
    return Finished(s, 0.85f);
}

Signal EffectBook::JumpWhoosh() {
    // Rises by equal ratios from 500 Hz to 5.6 times that, 2800 Hz, at 0.34 s.
    Signal s = BandNoise(0.34f, 81, [](float t) { return 500.0f * std::pow(5.6f, t / 0.34f); }, 2.0f,
                         [](float t) { return 2.0f * Envelope::Swell(t, 0.32f, 0.35f); });
    s.Mix(Glide(300.0f, 620.0f, 0.12f, 0.16f, 0.005f, 0.05f), 0.0f, 0.15f);
    return Finished(s, 0.75f);
}

Signal EffectBook::LandingThud() {
    Signal s = Thump(95.0f, 42.0f, 0.09f);
    Noise noise(91);
    Biquad low;
    // The cutoff is fixed, so one setting before the loop is enough, unlike the sweeps in
    // BandNoise.
    low.SetLowPass(600.0f, 0.7f);
    Signal rumble(0.25f);
    for (size_t i = 0; i < rumble.size(); ++i)
        rumble[i] = low.Process(noise.Next()) * Envelope::Pluck(TimeOf(i), 0.002f, 0.04f) * 2.5f;
    s.Mix(rumble, 0.0f);
    s.Mix(TileStrike(2000.0f, 200.0f, 0.4f, 92), 0.0f);
    return Finished(s, 0.9f);
}

Signal EffectBook::SlideStart() {
    Signal s(0.7f);
    Oscillator tone;
    Signal whee(0.5f);
    for (size_t i = 0; i < whee.size(); ++i) {
        const float t = TimeOf(i);
        // Glides from 350 to 900 Hz in 0.35 s and then holds, with a 7 Hz vibrato of 2 percent:
        // about 882 to 918 Hz at the top.
        const float pitch = 350.0f * std::pow(900.0f / 350.0f, std::min(t / 0.35f, 1.0f)) *
                            (1.0f + 0.02f * std::sin(kTwoPi * 7.0f * t));
        whee[i] = tone.Sine(pitch) * Envelope::Swell(t, 0.5f, 0.3f);
    }
    s.Mix(whee, 0.0f, 0.5f);
    s.Mix(BandNoise(0.7f, 101, [](float t) { return 900.0f + 2500.0f * t; }, 1.1f,
                    [](float t) { return 1.6f * Envelope::Swell(t, 0.7f, 0.25f); }),
          0.0f);
    AddDroplets(s, 6, 0.15f, 0.6f, 0.25f, 102);
    return Finished(s, 0.8f);
}

Signal EffectBook::SlideWhoosh() {
    constexpr float kLength = 1.5f;
    // Two bands wander separately, this one between 500 and 900 Hz and the next between 1700 and
    // 2900 Hz. Their different rates and the phase offset of 1 keep them from swinging in step.
    Signal s = BandNoise(kLength, 111, [](float t) { return 700.0f + 200.0f * std::sin(kTwoPi * 1.3f * t); }, 1.0f,
                         [](float t) { return Envelope::Swell(t, kLength, 0.35f) * 1.5f; });
    s.Mix(BandNoise(kLength, 112, [](float t) { return 2300.0f + 600.0f * std::sin(kTwoPi * 0.8f * t + 1.0f); }, 1.4f,
                    [](float t) { return Envelope::Swell(t, kLength, 0.45f) * 1.0f; }),
          0.0f);
    AddBubbles(s, {10, 0.2f, 1.3f, 350.0f, 1100.0f, 0.03f, 0.07f, 0.2f, false}, 113);
    return Finished(s, 0.75f);
}

Signal EffectBook::RingBump() {
    Signal s(0.45f);
    Oscillator fundamental, upper;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        // Starts near 240 Hz and settles to 180 Hz within a few times 0.03 s, while a 14 Hz wobble
        // of 4 percent dies away more slowly.
        const float pitch = (180.0f + 60.0f * std::exp(-t / 0.03f)) *
                            (1.0f + 0.04f * std::exp(-t / 0.15f) * std::sin(kTwoPi * 14.0f * t));
        // The upper partial sits slightly off the octave, 363.6 Hz over 180, and fades faster than
        // the fundamental, so only the attack sounds rough.
        s[i] = (fundamental.Sine(pitch) + 0.4f * std::exp(-t / 0.05f) * upper.Sine(2.02f * pitch)) *
               Envelope::Pluck(t, 0.003f, 0.14f);
    }
    s.Mix(BandNoise(0.06f, 121, [](float) { return 1200.0f; }, 3.0f,
                    [](float t) { return 1.5f * Envelope::Pluck(t, 0.001f, 0.015f); }),
          0.0f);
    return Finished(s, 0.85f);
}

Signal EffectBook::FootstepTile(int variant) {
    struct Step {
        float click, body, toeDelay, toeLevel, scuff, peak;
    };
    const Step steps[] = {
        {2600.0f, 190.0f, 0.032f, 0.55f, 0.10f, 0.80f},
        {2300.0f, 170.0f, 0.026f, 0.65f, 0.06f, 0.75f},
        {3000.0f, 215.0f, 0.038f, 0.45f, 0.12f, 0.82f},
        {2450.0f, 160.0f, 0.029f, 0.60f, 0.08f, 0.78f},
    };
    // The remainder keeps the index inside the table: variant 5 uses row 1. The seed below is
    // taken from the variant itself, so variants 1 and 5 share a row but not a seed.
    const Step& step = steps[static_cast<size_t>(variant) % std::size(steps)];
    const auto seed = static_cast<std::uint32_t>(131 + 10 * variant);
    Signal s(0.16f);
    s.Mix(TileStrike(step.click, step.body, 1.0f, seed), 0.0f);
    // A second, higher and softer strike follows 26 to 38 ms after the first, so one step is heard
    // as two contacts.
    s.Mix(TileStrike(step.click * 1.12f, step.body * 1.1f, step.toeLevel, seed + 1), step.toeDelay);
    s.Mix(Scuff(0.05f, step.scuff, seed + 2), 0.005f);
    return Finished(s, step.peak);
}

Signal EffectBook::PlayerLand() {
    Signal s(0.35f);
    s.Mix(TileStrike(2200.0f, 170.0f, 1.0f, 141), 0.0f);
    // Only 12 ms after the first strike, closer than the two contacts of a footstep, so the pair
    // reads as one landing.
    s.Mix(TileStrike(2500.0f, 185.0f, 0.8f, 142), 0.012f);
    s.Mix(Thump(110.0f, 58.0f, 0.07f), 0.0f, 0.8f);
    s.Mix(Scuff(0.09f, 0.15f, 143), 0.01f);
    return Finished(s, 0.9f);
}
