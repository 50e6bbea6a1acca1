/*
 * Recomputes page checksums in a copy of the input, going from page to page and stopping at the
 * first place where no whole page starts. Lengths are read from the input, CRCs from the copy.
 */
#include "fuzz/entries/OggChecksums.h"

#include <array>
#include <cstdint>

namespace {

constexpr size_t kHeaderBytes = 27;  // up to the segment count
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from zero.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        // Each entry is its index byte pushed through eight shift steps. Index 1 reaches the top
        // bit after seven shifts, and the eighth turns it into 0x04C11DB7.
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(std::string_view page) {
    std::uint32_t crc = 0;
    for (char c : page) crc = (crc << 8) ^ CrcTable()[((crc >> 24) ^ static_cast<unsigned char>(c)) & 0xFFu];
    return crc;
}

// The length of the whole page at, or 0 when none starts there.
size_t PageLength(std::string_view bytes, size_t at) {
    // The caller keeps at below the size, so the subtraction cannot wrap.
    if (bytes.size() - at < kHeaderBytes || bytes.substr(at, 4) != "OggS") return 0;
    const size_t segments = static_cast<unsigned char>(bytes[at + kSegmentCountAt]);
    if (bytes.size() - at < kHeaderBytes + segments) return 0;
    size_t length = kHeaderBytes + segments;
    // The segment table gives the body's length: two segments of 255 and 10 bytes make a page of
    // 27 + 2 + 265 = 294 bytes.
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(bytes[at + kHeaderBytes + i]);
    return length <= bytes.size() - at ? length : 0;
}

}  // namespace

std::string OggChecksums::WithPageChecksums(std::string_view bytes) {
    std::string out(bytes);
    for (size_t at = 0, length = 0; at < bytes.size() && (length = PageLength(bytes, at)) > 0; at += length) {
        // The CRC is defined over the page with its checksum field zeroed, so this must come
        // before Crc.
        for (size_t i = 0; i < 4; ++i) out[at + kChecksumAt + i] = 0;
        const std::uint32_t crc = Crc(std::string_view(out).substr(at, length));
        for (size_t i = 0; i < 4; ++i) out[at + kChecksumAt + i] = static_cast<char>(crc >> (8 * i));  // little-endian
    }
    return out;
}
