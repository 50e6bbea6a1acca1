#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Decodes an Ogg Vorbis file held in memory with libvorbisfile, a piece at a
// time. Opening checks the whole file first: every page must be whole and
// pass its checksum, the file must hold one stream that starts and ends in
// it (a cut-off file has no end page), with one or two channels and a known
// length. A file that fails is refused with the reason; damage found later
// while decoding is reported by Read.
class VorbisDecoder {
public:
    static constexpr int kMaxRate = 192000;

    // The bytes are shared, so that any number of decoders can read one clip.
    static std::unique_ptr<VorbisDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames in the whole stream.
    std::int64_t frames() const { return frames_; }

    // Decodes up to frames frames of interleaved 16-bit samples into out and
    // returns how many came: fewer only at the end of the stream, -1 (with
    // the reason in error) when the data is damaged.
    int Read(std::int16_t* out, int frames, std::string& error);
    // Back to the first sample; false, with the reason, when that fails.
    bool Rewind(std::string& error);

private:
    struct State;
    explicit VorbisDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
    int channels_ = 0;
    int frequency_ = 0;
    std::int64_t frames_ = 0;
};

// The first page fault of an Ogg file: empty when every byte belongs to a
// whole page with a good checksum and one stream begins and ends in the file.
std::string FindOggDamage(std::string_view bytes);

}  // namespace engine
