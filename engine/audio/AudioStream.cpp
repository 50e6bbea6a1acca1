/*
 * Plays a clip by decoding it in pieces into buffers queued on an OpenAL source. Start fills the
 * queue and sets the source playing; from then on Pump has to run often enough to swap played
 * buffers for newly decoded ones, and both do so through Queue. Queue moves the decoder on and
 * sets the end and failure flags. The starts list mirrors the source's queue from front to back,
 * and HasFinished and SecondsPlayed read it.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisDecoder.h"

namespace engine {

AudioStream::AudioStream(unsigned int source, std::shared_ptr<const AudioClip> clip,
                         std::unique_ptr<VorbisDecoder> decoder, bool loop)
    : source_(source), clip_(std::move(clip)), decoder_(std::move(decoder)), loop_(loop) {
    piece_.resize(static_cast<size_t>(kPieceFrames) * static_cast<size_t>(decoder_->channels()));
}

std::unique_ptr<AudioStream> AudioStream::Start(unsigned int source, std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!clip || !clip->isStreamed()) return nullptr;
    std::unique_ptr<VorbisDecoder> decoder = clip->OpenStream();
    if (!decoder) return nullptr;
    std::unique_ptr<AudioStream> stream(new AudioStream(source, std::move(clip), std::move(decoder), loop));
    // Clears any earlier error, so that the check after alGenBuffers sees its own result.
    alGetError();
    alGenBuffers(kPieces, stream->buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        // Zeros tell the destructor, which runs on this return, that there are no buffers to
        // delete.
        stream->buffers_.fill(0);
        return nullptr;
    }
    // The source may have held a whole clip before; a queue needs it empty.
    alSourcei(source, AL_BUFFER, 0);
    // With AL_LOOPING on, the source would repeat its queue and report no buffer as processed, so
    // Pump would get none back. Queue does the looping instead.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    for (unsigned int buffer : stream->buffers_)
        if (!stream->Queue(buffer)) break;
    alSourcePlay(source);
    return stream;
}

AudioStream::~AudioStream() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (buffers_[0] != 0) alDeleteBuffers(kPieces, buffers_.data());
}

bool AudioStream::Queue(unsigned int buffer) {
    if (ended_ || failed_) return false;
    const int channels = decoder_->channels();
    const std::int64_t start = decodedFrame_;
    int filled = 0;
    std::string error;
    bool rewound = false;
    while (filled < kPieceFrames) {
        const int got = decoder_->Read(piece_.data() + static_cast<size_t>(filled) * static_cast<size_t>(channels),
                                       kPieceFrames - filled, error);
        if (got < 0) break;
        if (got > 0) {
            filled += got;
            decodedFrame_ += got;
            // Frames arrived, so a later empty read is a real end of the clip and may rewind
            // again. Two empty reads with only a rewind between them end the stream instead of
            // spinning here.
            rewound = false;
            continue;
        }
        // The end of the clip: go round again inside this piece, or stop
        // (also when a rewound stream gives nothing).
        if (!loop_ || rewound) {
            ended_ = true;
            break;
        }
        if (!decoder_->Rewind(error)) break;
        decodedFrame_ = 0;
        rewound = true;
    }
    // Frames read before the fault are still queued below and heard; the flag stops later calls.
    if (!error.empty()) {
        failed_ = true;
        clip_->ReportStreamFault(error);
    }
    if (filled == 0) return false;
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, piece_.data(), filled * channels * static_cast<ALsizei>(sizeof(std::int16_t)),
                 decoder_->frequency());
    alSourceQueueBuffers(source_, 1, &buffer);
    queuedStarts_.push_back(start);
    return !failed_;
}

bool AudioStream::IsSourceStopped() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

void AudioStream::Pump() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (!queuedStarts_.empty()) queuedStarts_.pop_front();
        if (ended_ && loop_ && !failed_) ended_ = false;  // looping was switched on before the end was heard
        Queue(buffer);
    }
    if (!queuedStarts_.empty() && IsSourceStopped()) alSourcePlay(source_);
}

bool AudioStream::HasFinished() const { return queuedStarts_.empty() || (IsSourceStopped() && (ended_ || failed_)); }

float AudioStream::SecondsPlayed() const {
    if (queuedStarts_.empty()) return 0.0f;
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    const std::int64_t frames = decoder_->frames();
    // The offset counts from the start of the oldest queued buffer, and the modulo handles a piece
    // that crosses the loop point. In a clip of 20000 frames, a piece starting at 16384 with
    // offset 5000 gives 21384, which is frame 1384.
    const std::int64_t frame = (queuedStarts_.front() + offset) % frames;
    return static_cast<float>(frame) / static_cast<float>(decoder_->frequency());
}

}  // namespace engine
