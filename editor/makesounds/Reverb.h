#pragma once

#include <vector>

#include "StereoMix.h"

// A small hall: parallel damped comb filters into series all-passes per
// channel, the right channel's delays a little longer for width.
class Reverb {
public:
    Reverb(float roomSize, float damping);
    // Adds the reverberated mix (wet) to mix.
    void Apply(StereoMix& mix, float wet);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };
    Channel MakeChannel(int spread) const;
    float Process(Channel& channel, float input) const;

    float feedback_;
    float damping_;
};
