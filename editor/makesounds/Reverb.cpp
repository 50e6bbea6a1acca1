/*
 * Adds a synthetic room to a stereo mix: both channels are summed to one input, run through a
 * separate filter bank per side and added back over the dry sound. The mix keeps its length, so a
 * tail running past its end is lost.
 */
#include "Reverb.h"

namespace {

// The classic tunings, in samples at 44.1 kHz.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassDelays[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

// Halves the delays at 22050 Hz: 1116 becomes 558 samples, and 1139 on the right becomes 569,
// rounded down.
size_t AtOurRate(int samplesAt44k) { return static_cast<size_t>(samplesAt44k * kSampleRate / 44100); }

}  // namespace

Reverb::Reverb(float roomSize, float damping) : feedback_(0.7f + 0.28f * roomSize), damping_(damping) {}

Reverb::Channel Reverb::MakeChannel(int spread) const {
    Channel channel;
    for (int delay : kCombDelays) channel.combs.push_back({std::vector<float>(AtOurRate(delay + spread), 0.0f)});
    for (int delay : kAllPassDelays)
        channel.allPasses.push_back({std::vector<float>(AtOurRate(delay + spread), 0.0f)});
    return channel;
}

float Reverb::Process(Channel& channel, float input) const {
    float out = 0.0f;
    for (Comb& comb : channel.combs) {
        const float delayed = comb.line[comb.at];
        // A low-pass inside the loop, so high tones fade faster with every echo.
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        comb.line[comb.at] = input + comb.store * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        out += delayed;
    }
    for (AllPass& pass : channel.allPasses) {
        const float delayed = pass.line[pass.at];
        // The all-passes smear the echoes in time to make them denser.
        pass.line[pass.at] = out + delayed * 0.5f;
        pass.at = (pass.at + 1) % pass.line.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::Apply(StereoMix& mix, float wet) {
    Channel left = MakeChannel(0);
    Channel right = MakeChannel(kStereoSpread);
    Signal& l = mix.left();
    Signal& r = mix.right();
    const float inputGain = 0.015f;  // the comb bank sums eight lines
    for (size_t i = 0; i < l.size() && i < r.size(); ++i) {
        // Read before either side is written, so both banks get the dry sound.
        const float input = (l[i] + r[i]) * inputGain;
        const float wetLeft = Process(left, input);
        const float wetRight = Process(right, input);
        l[i] += wet * wetLeft;
        r[i] += wet * wetRight;
    }
}
