/*
 * Mixes the seed into a start state and a stream number, then steps a 64-bit state once per draw
 * and scrambles the old state into 32 bits. Doubles and ranged ints are both scaled from that one
 * output.
 */
#include "Scripts/Generation/SeededRandom.h"

#include <stdexcept>
#include <string>

namespace {

// Spreads one seed over the generator's 128 bits of state, so that nearby
// seeds give unrelated sequences.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
    std::uint64_t mix = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
    const std::uint64_t initialState = SplitMix64(mix);
    const std::uint64_t stream = SplitMix64(mix);
    // The reference PCG32 seeding: the stream must be odd.
    increment_ = (stream << 1u) | 1u;
    // From state 0 this step leaves state_ equal to increment_; the second call then mixes in
    // initialState.
    NextUInt();
    state_ += initialState;
    NextUInt();
}

std::uint32_t SeededRandom::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a rotation of 0 into a left shift of 0, as shifting 32 bits by 32 is
    // undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

double SeededRandom::NextDouble() {
    return static_cast<double>(NextUInt()) * (1.0 / 4294967296.0);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::invalid_argument("SeededRandom.Next: minInclusive " + std::to_string(minInclusive) +
                                    " is greater than maxExclusive " + std::to_string(maxExclusive));
    }
    // Taken in double because max - min can overflow int.
    const double span = static_cast<double>(maxExclusive) - static_cast<double>(minInclusive);
    const auto offset = static_cast<std::int64_t>(NextDouble() * span);
    return static_cast<int>(minInclusive + offset);
}
