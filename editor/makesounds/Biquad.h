#pragma once

// A second-order filter (the usual cookbook shapes). The shape may be set
// again on every sample for sweeps; the state carries over.
class Biquad {
public:
    void SetLowPass(float hertz, float q);
    void SetHighPass(float hertz, float q);
    void SetBandPass(float hertz, float q);  // peak gain 1
    float Process(float x);

private:
    void SetCoefficients(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
