/*
 * Implements the buffer edits behind every clip: mixing, gain, fades and cuts, all in place. Times
 * in seconds become sample counts by rounding down.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

Signal::Signal(float seconds) : samples_(static_cast<size_t>(std::max(seconds, 0.0f) * kSampleRate), 0.0f) {}

void Signal::Mix(const Signal& other, float atSeconds, float gain) {
    const size_t start = static_cast<size_t>(std::max(atSeconds, 0.0f) * kSampleRate);
    // Grows first, with silence, so the added sound fits whole.
    if (samples_.size() < start + other.size()) samples_.resize(start + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) samples_[start + i] += gain * other[i];
}

void Signal::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void Signal::NormalizePeak(float peak) {
    const float current = Peak();
    // Silence has no peak to divide by and stays as it is.
    if (current > 0.0f) Scale(peak / current);
}

void Signal::FadeIn(float seconds) {
    const size_t n = std::min(samples_.size(), static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / n;
}

void Signal::FadeOut(float seconds) {
    const size_t n = std::min(samples_.size(), static_cast<size_t>(seconds * kSampleRate));
    // Counts back from the end, so the very last sample becomes exactly zero.
    for (size_t i = 0; i < n; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Signal::TrimTail(float fraction) {
    // The threshold is relative to the loudest sample; an all-silent signal gives 0 and keeps its
    // length.
    const float threshold = Peak() * fraction;
    size_t end = samples_.size();
    while (end > 0 && std::abs(samples_[end - 1]) < threshold) --end;
    samples_.resize(end);
}

void Signal::Truncate(float seconds) {
    // Can shorten but never lengthen.
    samples_.resize(std::min(samples_.size(), static_cast<size_t>(seconds * kSampleRate)));
}
