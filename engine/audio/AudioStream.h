#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class VorbisDecoder;

// A streamed clip playing on one OpenAL source: the clip is decoded a piece
// at a time into a small ring of buffers queued on the source, and each
// played buffer is refilled and queued again (Pump, once a frame and between
// slices of loopback rendering). Looping rewinds the decoder inside a piece,
// so the loop point has no gap. The OpenAL context must be current for
// every call; the stream owns its buffers, not the source.
class AudioStream {
public:
    // Sixteen pieces hold about six seconds of 22 kHz sound (three at
    // 44.1 kHz): a frame may take that long (a stage's first frame on a slow
    // GPU) before the source runs dry; when it does, the stream picks up again
    // with a gap, never stops.
    static constexpr int kPieceFrames = 8192;
    static constexpr int kPieces = 16;

    // Queues the first pieces and starts the source; none when the clip
    // cannot be decoded (the clip reports why).
    static std::unique_ptr<AudioStream> Start(unsigned int source, std::shared_ptr<const AudioClip> clip, bool loop);
    // Stops the source, takes the buffers off it and deletes them.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    void SetLoop(bool loop) { loop_ = loop; }
    // Refills and requeues the buffers the source has played; a source that
    // ran dry (a frame longer than the queue) is started again.
    void Pump();
    // Played to its end, or stopped by damage in the data.
    bool HasFinished() const;
    // Seconds into the clip of what is being heard.
    float SecondsPlayed() const;

private:
    AudioStream(unsigned int source, std::shared_ptr<const AudioClip> clip, std::unique_ptr<VorbisDecoder> decoder,
                bool loop);
    // Decodes the next piece into buffer and queues it; false at the end of
    // a clip that does not loop, or on damage.
    bool Queue(unsigned int buffer);
    bool IsSourceStopped() const;

    unsigned int source_;
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<VorbisDecoder> decoder_;
    bool loop_;
    bool ended_ = false;   // the decoder gave the last frame and the clip does not loop
    bool failed_ = false;  // damage in the data: nothing more is queued
    std::int64_t decodedFrame_ = 0;       // where the decoder is in the clip
    std::deque<std::int64_t> queuedStarts_;  // the clip frame at which each queued buffer starts
    std::array<unsigned int, kPieces> buffers_{};
    std::vector<std::int16_t> piece_;
};

}  // namespace engine
