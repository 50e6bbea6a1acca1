/*
 * Synthesizes single notes and drum hits sample by sample into a new Signal sized for the whole
 * sound, release included. An oscillator, a sine of t or seeded noise supplies the raw wave, a
 * Biquad shapes the tone where one is used, and an Envelope sets the loudness. Filters and
 * oscillators carry state from one sample to the next, so the loops must run in time order. Held
 * notes end through their release reaching zero; the struck sounds finish with a short FadeOut
 * instead.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Noise.h"
#include "Oscillator.h"
#include "engine/math/Mathf.h"

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
constexpr float kHighestPartial = 10000.0f;  // below the 11 kHz limit of the rate

float TimeOf(size_t i) { return static_cast<float>(i) / kSampleRate; }

// Sums sine partials (ratio, level, decay time) with a short attack.
Signal Partials(float hertz, float velocity, float attack, std::initializer_list<std::array<float, 3>> partials,
                float length) {
    Signal out(length);
    for (const auto& [ratio, level, tau] : partials) {
        const float f = hertz * ratio;
        // Partials this high are dropped because they could fold back as false tones. A Bell at
        // 2000 Hz keeps ratio 2.756 (5512 Hz) but loses 5.404 (10808 Hz).
        if (f > kHighestPartial) continue;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = TimeOf(i);
            out[i] += velocity * level * Envelope::Pluck(t, attack, tau) * std::sin(kTwoPi * f * t);
        }
    }
    // The exponential decay never quite reaches zero, so the cut at the end would click without
    // this.
    out.FadeOut(0.02f);
    return out;
}

}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6 Hz.
float Instruments::Hertz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

Signal Instruments::Pad(float hertz, float held, std::uint32_t seed) {
    constexpr float kAttack = 0.7f, kDecay = 0.8f, kSustain = 0.75f, kRelease = 1.2f;
    Signal out(held + kRelease);
    Noise random(seed);
    const float detunes[] = {-0.006f, 0.0f, 0.007f};
    // The seed fixes these three starting phases and then the drift, in that order; drawing
    // another number in between would change the sound.
    Oscillator voices[] = {Oscillator(random.Uniform()), Oscillator(random.Uniform()), Oscillator(random.Uniform())};
    Biquad tone;
    const float drift = random.Range(0.0f, kTwoPi);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float sum = 0.0f;
        for (int v = 0; v < 3; ++v) sum += voices[v].Saw(hertz * (1.0f + detunes[v]));
        // The filter opens with the attack and breathes slowly.
        const float open = Envelope::Adsr(t, kAttack * 1.5f, kDecay, 0.6f, kRelease, held);
        // At 220 Hz with open at 1 the cutoff sways between 1080 and 1380 Hz. With open at 0 it
        // can dip to hertz * 1.5 - 150, so hertz must stay above 100 to keep it positive.
        tone.SetLowPass(hertz * 1.5f + 900.0f * open + 150.0f * std::sin(0.9f * t + drift), 0.7f);
        out[i] = tone.Process(sum / 3.0f) * Envelope::Adsr(t, kAttack, kDecay, kSustain, kRelease, held);
    }
    return out;
}

Signal Instruments::ElectricPiano(float hertz, float held, float velocity) {
    constexpr float kRelease = 0.25f;
    Signal out(held + kRelease);
    // Higher notes die away sooner: 262 Hz decays with 1.6 s and 1048 Hz with 0.8 s.
    const float decay = std::clamp(1.6f * std::pow(262.0f / hertz, 0.5f), 0.6f, 2.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The modulation depth sets the brightness. At velocity 0.8 it starts at 1.84 and sinks
        // toward 0.4, so a harder strike is brighter as well as louder.
        const float index = (0.4f + 1.8f * velocity * std::exp(-t / 0.2f));
        const float modulator = std::sin(kTwoPi * hertz * t);
        float body = std::sin(kTwoPi * hertz * t + index * modulator);
        // The tine sits at 14 times the note, so notes above about 714 Hz go without it.
        if (hertz * 14.0f < kHighestPartial) body += 0.08f * velocity * std::exp(-t / 0.04f) * std::sin(kTwoPi * 14.0f * hertz * t);
        float level = Envelope::Pluck(t, 0.003f, decay);
        // This linear ramp multiplies the running decay and reaches zero just as the buffer ends.
        if (t > held) level *= std::max(0.0f, 1.0f - (t - held) / kRelease);
        out[i] = velocity * level * body;
    }
    return out;
}

Signal Instruments::Marimba(float hertz, float velocity) {
    // 440 Hz rings with 0.5 s and 880 Hz with about 0.38 s. The buffer lasts five of these time
    // constants, by which point under 1% of the fundamental is left.
    const float ring = std::clamp(0.5f * std::pow(440.0f / hertz, 0.4f), 0.2f, 0.9f);
    Signal out = Partials(hertz, velocity, 0.0015f, {{1.0f, 1.0f, ring}, {3.93f, 0.25f, 0.06f}, {9.9f, 0.06f, 0.015f}},
                          ring * 5.0f);
    return out;
}

Signal Instruments::Bell(float hertz, float velocity) {
    return Partials(hertz, velocity, 0.001f,
                    {{1.0f, 1.0f, 1.1f}, {2.756f, 0.45f, 0.5f}, {5.404f, 0.22f, 0.25f}, {8.933f, 0.1f, 0.12f}},
                    3.5f);
}

Signal Instruments::Bass(float hertz, float held) {
    constexpr float kRelease = 0.08f;
    Signal out(held + kRelease);
    Oscillator tone;
    Biquad soften;
    soften.SetLowPass(hertz * 4.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float raw = tone.Triangle(hertz) + 0.35f * std::sin(kTwoPi * 2.0f * hertz * t);
        const float level = Envelope::Adsr(t, 0.006f, 0.35f, 0.55f, kRelease, held);
        // The drive comes before the envelope, so the saturation stays the same as the note fades
        // and only the loudness changes.
        out[i] = std::tanh(1.5f * soften.Process(raw)) * level;
    }
    return out;
}

Signal Instruments::Brass(float hertz, float held) {
    constexpr float kRelease = 0.25f;
    Signal out(held + kRelease);
    // The second saw starts at another phase and runs 0.4% sharp, so the pair beats slowly, about
    // 1.8 times a second at 440 Hz.
    Oscillator a, b(0.31f);
    Biquad tone;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float vibrato = 1.0f + 0.004f * std::min(1.0f, t / 0.4f) * std::sin(kTwoPi * 5.5f * t);
        const float level = Envelope::Adsr(t, 0.035f, 0.2f, 0.75f, kRelease, held);
        // The cutoff follows the loudness, from 1.5 times the note in silence to 5.5 times at the
        // peak of the attack.
        tone.SetLowPass(hertz * (1.5f + 4.0f * level), 0.9f);
        out[i] = tone.Process(0.5f * (a.Saw(hertz * vibrato) + b.Saw(hertz * vibrato * 1.004f))) * level;
    }
    return out;
}

Signal Instruments::Kick(float velocity) {
    Signal out(0.4f);
    Oscillator body;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The pitch falls from 128 Hz toward 48 Hz, passing about 77 Hz after 35 ms. Sine
        // accumulates phase, so the sweep has no jumps.
        const float pitch = 48.0f + 80.0f * std::exp(-t / 0.035f);
        out[i] = velocity * Envelope::Pluck(t, 0.002f, 0.13f) * body.Sine(pitch);
    }
    out.FadeOut(0.05f);
    return out;
}

Signal Instruments::Shaker(float velocity, std::uint32_t seed) {
    Signal out(0.12f);
    Noise noise(seed);
    Biquad high, band;
    high.SetHighPass(4500.0f, 0.7f);
    band.SetBandPass(7500.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = velocity * Envelope::Pluck(TimeOf(i), 0.012f, 0.028f) * band.Process(high.Process(noise.Next()));
    out.FadeOut(0.02f);
    return out;
}

Signal Instruments::Snap(float velocity, std::uint32_t seed) {
    Signal out(0.2f);
    Noise noise(seed);
    Biquad band;
    band.SetBandPass(1900.0f, 1.4f);
    Oscillator knock;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Filtered noise makes the slap, and a shorter 820 Hz tone adds a knock that is gone
        // before the noise is.
        out[i] = velocity * (Envelope::Pluck(t, 0.001f, 0.03f) * band.Process(noise.Next()) * 2.0f +
                             0.35f * Envelope::Pluck(t, 0.001f, 0.012f) * knock.Sine(820.0f));
    }
    out.FadeOut(0.03f);
    return out;
}

Signal Instruments::HiHat(float velocity, std::uint32_t seed) {
    Signal out(0.08f);
    Noise noise(seed);
    Biquad high;
    high.SetHighPass(7000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = velocity * Envelope::Pluck(TimeOf(i), 0.001f, 0.015f) * high.Process(noise.Next());
    out.FadeOut(0.02f);
    return out;
}
