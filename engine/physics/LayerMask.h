#pragma once

namespace engine {

// A set of object layers (0 to 31) as bits, for filtering physics queries.
// Converts to and from a plain int so masks can be written either way.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;

    // The mask holding one layer; empty for a layer outside 0..31.
    static constexpr LayerMask Of(int layer) {
        return (layer < 0 || layer > 31) ? LayerMask() : LayerMask(static_cast<int>(1u << layer));
    }
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer <= 31 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
    constexpr bool Includes(int layer) const { return Includes(value, layer); }
};

}  // namespace engine
