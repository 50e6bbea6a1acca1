#include "engine/audio/AudioFileDecoder.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>

// libstb is a compiled library: only the declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

bool EndsWith(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

}  // namespace

std::optional<DecodedAudio> AudioFileDecoder::Decode(const std::string& filePath, std::string& error) {
    if (EndsWith(filePath, ".ogg")) return DecodeVorbis(filePath, error);
    if (EndsWith(filePath, ".wav")) return DecodeWave(filePath, error);
    error = "unknown sound file type";
    return std::nullopt;
}

std::optional<DecodedAudio> AudioFileDecoder::DecodeVorbis(const std::string& filePath, std::string& error) {
    int channels = 0;
    int frequency = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(filePath.c_str(), &channels, &frequency, &samples);
    if (frames < 0 || !samples) {
        error = "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    DecodedAudio out{channels, frequency, std::vector<std::int16_t>(samples, samples + frames * channels)};
    std::free(samples);
    return out;
}

std::optional<DecodedAudio> AudioFileDecoder::DecodeWave(const std::string& filePath, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(filePath.c_str(), &spec, &bytes, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Whatever the file holds, the clip keeps 16-bit samples.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                                        spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(bytes);
        return std::nullopt;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), bytes, length);
    SDL_FreeWAV(bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    const size_t convertedBytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
    DecodedAudio out{spec.channels, spec.freq, std::vector<std::int16_t>(convertedBytes / sizeof(std::int16_t))};
    std::memcpy(out.pcm.data(), work.data(), out.pcm.size() * sizeof(std::int16_t));
    return out;
}

}  // namespace engine
