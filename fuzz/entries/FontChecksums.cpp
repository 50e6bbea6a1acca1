/*
 * Rewrites the checksum fields of a font's table directory in a copy of the input. It walks the
 * records after the header, sums each one's table and writes the sum big-endian. Tables are read
 * from the input, not the copy, so a checksum already written cannot change a later sum.
 */
#include "fuzz/entries/FontChecksums.h"

#include <cstdint>

namespace {

constexpr size_t kHeaderBytes = 12;
constexpr size_t kRecordBytes = 16;
constexpr size_t kHeadAdjustment = 8;  // the head table's own sum leaves this word out

std::uint32_t ReadU32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void WriteU32(std::string& bytes, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The table's big-endian 32-bit words summed, the last padded with zeros.
std::uint32_t Sum(std::string_view table, bool isHead) {
    std::uint32_t sum = 0;
    for (size_t at = 0; at < table.size(); at += 4) {
        if (isHead && at == kHeadAdjustment) continue;
        std::uint32_t word = 0;
        // A last word holding only the byte 0x12 counts as 0x12000000.
        for (size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < table.size() ? static_cast<unsigned char>(table[at + i]) : 0u);
        sum += word;
    }
    return sum;
}

}  // namespace

std::string FontChecksums::WithTableChecksums(std::string_view bytes) {
    std::string out(bytes);
    if (bytes.size() < kHeaderBytes) return out;
    // The table count is big-endian: bytes 0x01 0x02 give 258. The loop also stops at the first
    // record that does not fit whole.
    const size_t tables =
        static_cast<size_t>(static_cast<unsigned char>(bytes[4])) << 8 | static_cast<unsigned char>(bytes[5]);
    for (size_t i = 0; i < tables && kHeaderBytes + (i + 1) * kRecordBytes <= bytes.size(); ++i) {
        const size_t record = kHeaderBytes + i * kRecordBytes;
        // Held in 64 bits so that offset + length cannot wrap round and pass the bounds test.
        const std::uint64_t offset = ReadU32(bytes, record + 8);
        const std::uint64_t length = ReadU32(bytes, record + 12);
        if (offset + length > bytes.size()) continue;
        const std::string_view table = bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
        WriteU32(out, record + 4, Sum(table, bytes.substr(record, 4) == "head"));
    }
    return out;
}
