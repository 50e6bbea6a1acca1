#pragma once

#include <cstddef>
#include <vector>

// Every clip is made at this rate: plenty for effects and light music, and
// half the size of 44.1 kHz.
constexpr int kSampleRate = 22050;

// A mono buffer of float samples at kSampleRate.
class Signal {
public:
    Signal() = default;
    explicit Signal(float seconds);

    size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds other into this one starting at atSeconds, growing as needed.
    void Mix(const Signal& other, float atSeconds, float gain = 1.0f);
    void Scale(float gain);
    float Peak() const;
    void NormalizePeak(float peak);
    // Linear fades at either end, so that no clip starts or stops with a click.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void Truncate(float seconds);
    // Cuts the tail once it has fallen below fraction × peak for good.
    void TrimTail(float fraction);

private:
    std::vector<float> samples_;
};
