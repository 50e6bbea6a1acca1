#include <optional>
#include <string>

#include "engine/audio/AudioFileDecoder.h"
#include "fuzz/entries/DecodedAudioCheck.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

// The wave reader's own bounds.
constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;

}  // namespace

// A wave file is decoded whole into a playable clip or refused with a reason.
std::string FuzzWaveClip(std::string_view bytes) {
    std::string error;
    const std::optional<engine::DecodedAudio> clip = engine::AudioFileDecoder::DecodeWave(bytes, error);
    if (!clip) return error.empty() ? "a wave file was refused without a reason" : std::string();
    return DecodedAudioCheck::Fault(*clip, kMaxChannels, kMaxRate);
}
