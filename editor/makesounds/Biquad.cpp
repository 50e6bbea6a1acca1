/*
 * Computes coefficients for three second-order filter shapes and runs samples through them. The
 * setters replace only the coefficients; the sample history is advanced by Process alone.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"
#include "engine/math/Mathf.h"

namespace {

struct Angle {
    float cosine, alpha;
};

Angle AngleOf(float hertz, float q) {
    // The clamp holds w to at most 0.9 pi, so the sine, and alpha for a positive q, stay above
    // zero.
    const float clamped = std::clamp(hertz, 10.0f, 0.45f * kSampleRate);
    const float w = 2.0f * engine::Mathf::PI * clamped / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0f * q)};
}

}  // namespace

void Biquad::SetCoefficients(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 once here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowPass(float hertz, float q) {
    const Angle a = AngleOf(hertz, q);
    SetCoefficients((1 - a.cosine) / 2, 1 - a.cosine, (1 - a.cosine) / 2, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

void Biquad::SetHighPass(float hertz, float q) {
    const Angle a = AngleOf(hertz, q);
    SetCoefficients((1 + a.cosine) / 2, -(1 + a.cosine), (1 + a.cosine) / 2, 1 + a.alpha, -2 * a.cosine,
                    1 - a.alpha);
}

void Biquad::SetBandPass(float hertz, float q) {
    const Angle a = AngleOf(hertz, q);
    SetCoefficients(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Each older slot is filled before the newer one is overwritten, or both would hold the same
    // sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}
