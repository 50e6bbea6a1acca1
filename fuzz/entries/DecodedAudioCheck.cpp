/*
 * Tests a decoded clip's fields one after another and returns the first fault as text.
 */
#include "fuzz/entries/DecodedAudioCheck.h"

std::string DecodedAudioCheck::Fault(const engine::DecodedAudio& clip, int maxChannels, int maxRate) {
    if (clip.channels < 1 || clip.channels > maxChannels)
        return "a decoded clip has " + std::to_string(clip.channels) + " channels";
    if (clip.frequency < 1 || clip.frequency > maxRate)
        return "a decoded clip's rate " + std::to_string(clip.frequency) + " is out of range";
    const size_t channels = static_cast<size_t>(clip.channels);
    // The channel test above has ruled out zero, so the remainder and the division below are
    // defined. Seven samples in two channels leave one over.
    if (clip.pcm.size() % channels != 0) return "a decoded clip ends inside a frame";
    if (static_cast<std::int64_t>(clip.pcm.size() / channels) > engine::AudioFileDecoder::kMaxDecodedFrames)
        return "a decoded clip is longer than the decoder's limit";
    return {};
}
