#pragma once

#include <string>
#include <vector>

// Writes 16-bit PCM .wav files.
class WaveFile {
public:
    // samples interleaved, in [-1, 1] (clamped). False when the file cannot be written.
    static bool Write(const std::string& path, int channels, int rate, const std::vector<float>& samples);
};
