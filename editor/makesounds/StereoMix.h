#pragma once

#include <vector>

#include "Signal.h"

// Two channels that mono parts are placed into with a pan.
class StereoMix {
public:
    explicit StereoMix(float seconds) : left_(seconds), right_(seconds) {}

    // pan -1 = left, 0 = centre, 1 = right (constant power).
    void Add(const Signal& part, float atSeconds, float gain, float pan);
    void AddStereo(const Signal& left, const Signal& right, float atSeconds, float gain);

    Signal& left() { return left_; }
    Signal& right() { return right_; }
    float Peak() const;
    void Scale(float gain);
    // Interleaved left, right.
    std::vector<float> Interleaved() const;

private:
    Signal left_;
    Signal right_;
};
