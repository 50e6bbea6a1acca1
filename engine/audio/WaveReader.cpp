/*
 * Turns a WAVE file in memory into interleaved 16-bit samples, or gives the reason why it cannot.
 * Read checks the RIFF header, FindChunks locates the format and data chunks, and ReadFormat vets
 * the format before any sample is touched. SampleAt then converts one sample at a time and relies
 * on those checks, doing none of its own on ranges. The chunks are views into the caller's bytes,
 * so nothing is copied before the conversion.
 */
#include "engine/audio/WaveReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kFloatPcm = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxRate = 384000;
constexpr size_t kFormatBytes = 16;
constexpr size_t kExtensibleBytes = 40;
constexpr size_t kSubFormatAt = 24;  // in the extensible format chunk

// Reads a little-endian number of up to 4 bytes, starting from the highest: 44 AC 00 00 gives
// 0xAC44, which is 44100. The caller must have checked that the bytes exist.
std::uint32_t Le(std::string_view bytes, size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

struct Chunks {
    std::optional<Format> format;
    std::optional<std::string_view> data;
};

// Returns an empty string when the format can be read. What passes has a whole number of bytes per
// sample and a frame size above 0, and Read divides by both.
std::string ReadFormat(std::string_view chunk, Format& format) {
    if (chunk.size() < kFormatBytes) return "the format chunk is too short";
    format.encoding = static_cast<std::uint16_t>(Le(chunk, 0, 2));
    format.channels = static_cast<int>(Le(chunk, 2, 2));
    format.rate = Le(chunk, 4, 4);
    format.byteRate = Le(chunk, 8, 4);
    format.blockAlign = static_cast<int>(Le(chunk, 12, 2));
    format.bits = static_cast<int>(Le(chunk, 14, 2));
    if (format.encoding == kExtensible) {
        if (chunk.size() < kExtensibleBytes) return "the extensible format chunk is too short";
        // In the extensible form the real encoding is in the first two bytes of the sub-format
        // identifier, and it replaces the marker so that later code sees plain PCM or float.
        format.encoding = static_cast<std::uint16_t>(Le(chunk, kSubFormatAt, 2));
    }
    if (format.encoding != kIntegerPcm && format.encoding != kFloatPcm)
        return "sample encoding " + std::to_string(format.encoding) + " is not read (only PCM and float)";
    const bool bitsKnown = format.encoding == kFloatPcm
                               ? format.bits == 32
                               : (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    if (!bitsKnown) return std::to_string(format.bits) + "-bit samples are not read";
    if (format.channels < 1 || format.channels > kMaxChannels)
        return "the channel count " + std::to_string(format.channels) + " is out of range";
    if (format.rate == 0 || format.rate > kMaxRate)
        return "the sample rate " + std::to_string(format.rate) + " is out of range";
    // For 16-bit stereo at 44100 the frame size must be 4 and the byte rate 176400.
    if (format.blockAlign != format.channels * format.bits / 8)
        return "the frame size does not match the channels and bits";
    if (format.byteRate != format.rate * static_cast<std::uint32_t>(format.blockAlign))
        return "the byte rate does not match the format";
    return {};
}

// Walks the chunks after the RIFF header; each must lie inside the file.
std::string FindChunks(std::string_view bytes, Chunks& found) {
    size_t at = 12;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) return "the file ends inside a chunk header";
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Le(bytes, at + 4, 4);
        // Subtracts from the file size instead of adding to the offset, so a huge chunk size
        // cannot wrap round and pass. The check before it makes sure that 8 bytes are left to
        // subtract.
        if (size > bytes.size() - at - 8) return "the '" + std::string(id) + "' chunk runs past the end of the file";
        const std::string_view body = bytes.substr(at + 8, static_cast<size_t>(size));
        if (id == "fmt ") {
            if (found.format) return "the file has two format chunks";
            Format format;
            if (std::string fault = ReadFormat(body, format); !fault.empty()) return fault;
            found.format = format;
        } else if (id == "data") {
            // Chunks of other kinds are passed over, but the format has to come before the data.
            if (!found.format) return "the data chunk comes before the format chunk";
            if (found.data) return "the file has two data chunks";
            found.data = body;
        }
        // A chunk of 5 bytes moves on by 14: header, body and one pad byte. If the last pad byte
        // is absent, the offset ends up past the end, which simply stops the loop.
        at += 8 + static_cast<size_t>(size) + static_cast<size_t>(size % 2);  // chunks are padded to even sizes
    }
    if (!found.format) return "the format chunk is missing";
    if (!found.data) return "the data chunk is missing";
    return {};
}

std::int16_t SampleAt(std::string_view data, size_t at, const Format& format) {
    if (format.encoding == kFloatPcm) {
        float value = 0.0f;
        std::memcpy(&value, data.data() + at, sizeof value);  // IEEE little-endian, as on every target
        // NaN and infinities become silence, since lround has no usable result for them.
        if (!std::isfinite(value)) value = 0.0f;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5
        // gives 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (format.bits == 8) return static_cast<std::int16_t>((static_cast<int>(Le(data, at, 1)) - 128) * 256);
    // Wider integers keep their top 16 bits.
    const std::uint32_t top = Le(data, at + static_cast<size_t>(format.bits / 8 - 2), 2);
    // The sign comes along with the top bits. A 24-bit sample stored as 56 34 12 is read from its
    // second byte and gives 0x1234; the low byte is dropped without rounding.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(top));
}

}  // namespace

std::optional<DecodedAudio> WaveReader::Read(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The header's size leaves out its own first 8 bytes. The sum is made in 64 bits, as a size
    // near the 32-bit limit would otherwise wrap to a small number.
    const std::uint64_t riffEnd = static_cast<std::uint64_t>(Le(bytes, 4, 4)) + 8;
    if (riffEnd > bytes.size()) {
        error = "the file is cut off: it is shorter than its header says";
        return std::nullopt;
    }
    Chunks chunks;
    // Bytes after the RIFF end are ignored. On success this also leaves error empty.
    if (error = FindChunks(bytes.substr(0, static_cast<size_t>(riffEnd)), chunks); !error.empty()) return std::nullopt;
    const Format& format = *chunks.format;
    const std::string_view data = *chunks.data;
    if (data.size() % static_cast<size_t>(format.blockAlign) != 0) {
        error = "the data ends inside a frame";
        return std::nullopt;
    }
    const size_t width = static_cast<size_t>(format.bits / 8);
    // Counts samples over all channels: 12 bytes of 24-bit stereo are 2 frames and 4 samples. An
    // empty data chunk gives a result with no samples, not an error.
    DecodedAudio out{format.channels, static_cast<int>(format.rate), std::vector<std::int16_t>(data.size() / width)};
    for (size_t i = 0; i < out.pcm.size(); ++i) out.pcm[i] = SampleAt(data, i * width, format);
    return out;
}

}  // namespace engine
