/*
 * Validates raw font bytes from the outside in, so that damage is reported as a sentence before
 * anything parses the tables. The signature is checked first, then the header, the directory's
 * extent, each table's range and checksum, and last the set of tables found. The byte readers
 * check no bounds themselves, so each of these steps is what makes the reads after it stay inside
 * the data. The first problem found ends the check, and nothing is kept between calls.
 */
#include "engine/ui/internal/FontFileCheck.h"

#include <array>
#include <cstdint>
#include <set>

namespace engine {
namespace {

constexpr size_t kHeaderBytes = 12;
constexpr size_t kRecordBytes = 16;
// Real fonts have a few dozen tables; more is a damaged count.
constexpr unsigned kMaxTables = 512;
constexpr size_t kHeadChecksumAdjustment = 8;  // left out of the head table's own sum

constexpr std::array<std::string_view, 5> kRequiredTables = {"cmap", "head", "hhea", "hmtx", "maxp"};

// Big-endian; the caller must make sure that at + 4 bytes exist. Going through unsigned char keeps
// bytes above 0x7F from being sign-extended.
std::uint32_t ReadU32(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

unsigned ReadU16(std::string_view bytes, size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1]));
}

bool IsKnownVersion(std::uint32_t version) {
    return version == 0x00010000u || version == 0x74727565u /* true */ || version == 0x4F54544Fu /* OTTO */;
}

// The sum of the table's big-endian 32-bit words, the last one padded with zeros.
std::uint32_t TableChecksum(std::string_view table, bool isHead) {
    // Unsigned, so the sum wraps modulo 2^32 as the format's checksums do.
    std::uint32_t sum = 0;
    for (size_t at = 0; at < table.size(); at += 4) {
        if (isHead && at == kHeadChecksumAdjustment) continue;
        std::uint32_t word = 0;
        for (size_t i = 0; i < 4; ++i) {
            word <<= 8;
            // Past the end the shifted-in zeros stay: a last lone byte 0x12 counts as 0x12000000.
            if (at + i < table.size()) word |= static_cast<unsigned char>(table[at + i]);
        }
        sum += word;
    }
    return sum;
}

std::string Quoted(std::string_view tag) { return "table '" + std::string(tag) + "'"; }

}  // namespace

bool FontFileCheck::HasFontSignature(std::string_view bytes) {
    return bytes.size() >= 4 && IsKnownVersion(ReadU32(bytes, 0));
}

std::string FontFileCheck::FindDamage(std::string_view bytes) {
    if (!HasFontSignature(bytes)) return "not a TrueType or OpenType font";
    if (bytes.size() < kHeaderBytes) return "the file is too short for a font";
    const unsigned tables = ReadU16(bytes, 4);
    if (tables == 0 || tables > kMaxTables) return "the table count " + std::to_string(tables) + " is out of range";
    // Ten tables need 12 + 10 * 16 = 172 bytes. The cap on the count keeps this product small.
    if (kHeaderBytes + tables * kRecordBytes > bytes.size()) return "the table directory runs past the end of the file";

    std::set<std::string_view> present;
    for (unsigned i = 0; i < tables; ++i) {
        const size_t record = kHeaderBytes + i * kRecordBytes;
        const std::string_view tag = bytes.substr(record, 4);
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the
        // range check.
        const std::uint64_t offset = ReadU32(bytes, record + 8);
        const std::uint64_t length = ReadU32(bytes, record + 12);
        if (offset + length > bytes.size()) return Quoted(tag) + " runs past the end of the file";
        const std::string_view table = bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
        if (TableChecksum(table, tag == "head") != ReadU32(bytes, record + 4))
            return Quoted(tag) + " fails its checksum";
        present.insert(tag);
    }
    for (std::string_view tag : kRequiredTables)
        if (!present.contains(tag)) return Quoted(tag) + " is missing";
    // Outlines come either as glyf, which needs loca to find each glyph, or as CFF, whose tag is
    // padded with a space to four characters.
    const bool hasOutlines = (present.contains("glyf") && present.contains("loca")) || present.contains("CFF ");
    if (!hasOutlines) return "the font has no glyph outlines";
    return {};
}

}  // namespace engine
