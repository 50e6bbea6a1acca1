/*
 * Places mono or ready-made stereo parts into two parallel channels and hands them out as one
 * interleaved sample list.
 */
#include "StereoMix.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

void StereoMix::Add(const Signal& part, float atSeconds, float gain, float pan) {
    // Pan -1..1 becomes an angle of 0..PI/2, so the squares of the two gains sum to 1; at centre
    // each side gets about 0.707 of gain.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * engine::Mathf::PI / 4.0f;
    left_.Mix(part, atSeconds, gain * std::cos(angle));
    right_.Mix(part, atSeconds, gain * std::sin(angle));
}

void StereoMix::AddStereo(const Signal& left, const Signal& right, float atSeconds, float gain) {
    left_.Mix(left, atSeconds, gain);
    right_.Mix(right, atSeconds, gain);
}

float StereoMix::Peak() const { return std::max(left_.Peak(), right_.Peak()); }

void StereoMix::Scale(float gain) {
    left_.Scale(gain);
    right_.Scale(gain);
}

std::vector<float> StereoMix::Interleaved() const {
    const size_t frames = std::min(left_.size(), right_.size());
    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = left_[i];
        out[2 * i + 1] = right_[i];
    }
    return out;
}
