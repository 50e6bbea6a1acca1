#pragma once

#include <cstdint>

// The map generator's own pseudo-random sequence (PCG32, seeded through
// splitmix64). It never shares state with the engine's shared generator, so
// the same seed always replays the same draws.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    // A unit draw: 0 <= u < 1. Takes one value of the sequence.
    double NextDouble();
    // min + int(u * (max - min)) over [minInclusive, maxExclusive); one value,
    // also when both ends are equal (which gives min). Throws
    // std::invalid_argument when minInclusive > maxExclusive.
    int Next(int minInclusive, int maxExclusive);

private:
    std::uint32_t NextUInt();

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};
