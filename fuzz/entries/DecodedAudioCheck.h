#pragma once

#include <string>

#include "engine/audio/AudioFileDecoder.h"

namespace DecodedAudioCheck {

// Empty when a decoded clip is one the audio output can play: 1..maxChannels
// channels, a rate in 1..maxRate, whole frames, no more than the decoder's
// limit; otherwise what is wrong.
std::string Fault(const engine::DecodedAudio& clip, int maxChannels, int maxRate);

}  // namespace DecodedAudioCheck
