/*
 * Wraps one OpenAL context, on a real device or on a loopback device that renders into memory. A
 * caller acquires a source, starts it with a cached buffer or with a stream, adjusts it through
 * Apply or Place, and releases it for reuse. The streams_ map decides how a source is treated: a
 * source with an entry has its looping, end and play time handled by its AudioStream, the others
 * by OpenAL itself. Public calls that touch OpenAL make this context current first, since OpenAL
 * calls act on the current one.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

// More than this many sounds at once is a mixing fault, not a game need.
constexpr size_t kMaxSources = 64;
// Loopback renders in slices this many times a second, streams refilled between.
constexpr int kRenderSlicesPerSecond = 20;

ALenum FormatOf(const AudioClip& clip) { return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

struct AudioOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    // The order matters: a context must not be current when it is destroyed, and it must be gone
    // before its device closes. Null members are skipped, so a device that was only partly set up
    // is cleaned up too.
    ~Device() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool MakeContext(const ALCint* attributes, std::string& error) {
        context = alcCreateContext(device, attributes);
        // When only the second step fails, the context stays in the member and the destructor
        // frees it.
        if (!context || !alcMakeContextCurrent(context)) {
            error = "the audio context could not be made";
            return false;
        }
        return true;
    }
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device, bool loopback, int sampleRate)
    : device_(std::move(device)), loopback_(loopback), sampleRate_(sampleRate) {}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice(const std::string& deviceName, std::string& error) {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device->device) {
        error = "no audio device could be opened";
        return nullptr;
    }
    if (!device->MakeContext(nullptr, error)) return nullptr;
    ALCint frequency = 0;
    // Asks the device for the rate it really mixes at, as no rate was requested.
    alcGetIntegerv(device->device, ALC_FREQUENCY, 1, &frequency);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device), false, frequency));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate, std::string& error) {
    // Asked with a null device because the extension's own function is needed to open the loopback
    // device at all.
    if (sampleRate <= 0 || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = sampleRate <= 0 ? "the sample rate must be positive" : "loopback rendering is not supported";
        return nullptr;
    }
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto device = std::make_unique<Device>();
    device->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = openLoopback ? openLoopback(nullptr) : nullptr;
    // The order of the tests guards the last one, which calls through formatSupported and needs an
    // open device.
    if (!device->device || !device->renderSamples || !formatSupported ||
        !formatSupported(device->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        error = "loopback rendering is not supported";
        return nullptr;
    }
    // Plain stereo panning: what a test measures is what speakers get.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!device->MakeContext(attributes, error)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device), true, sampleRate));
}

// Streams end while their sources still exist, and sources are deleted before buffers because
// OpenAL will not delete a buffer that a source still uses. device_ is destroyed after this body,
// so the context lives through all of it.
AudioOutput::~AudioOutput() {
    MakeCurrent();
    streams_.clear();
    for (unsigned int source : sources_) alSourceStop(source);
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [id, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
}

void AudioOutput::MakeCurrent() {
    // Cheap when already current, which is the usual case.
    if (alcGetCurrentContext() != device_->context) alcMakeContextCurrent(device_->context);
}

unsigned int AudioOutput::AcquireSource() {
    MakeCurrent();
    if (!freeSources_.empty()) {
        const unsigned int source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    if (sources_.size() >= kMaxSources) return 0;
    // Clears any older error, so that the check below speaks only for alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Every voice is placed relative to the listener by the audio system.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    sources_.push_back(source);
    return source;
}

// Release a source once for each time it was acquired: the free list is not searched for
// duplicates, and a source listed twice would go to two callers.
void AudioOutput::ReleaseSource(unsigned int source) {
    if (source == 0) return;
    MakeCurrent();
    // A stream left behind would answer HasFinished and SecondsPlayed for the source's next user.
    streams_.erase(source);
    alSourceStop(source);
    // Detaching the buffer lets it be deleted later, while the idle source waits in the pool.
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
}

unsigned int AudioOutput::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    // A streamed clip has no decoded samples, so it gets 0 here too and has to go through
    // StartStream.
    if (!clip || clip->pcm().empty()) return 0;
    if (auto found = buffers_.find(clip->id()); found != buffers_.end()) return found->second.buffer;
    MakeCurrent();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes: 1000 stereo frames are 2000 samples and 4000 bytes.
    alBufferData(buffer, FormatOf(*clip), clip->pcm().data(),
                 static_cast<ALsizei>(clip->pcm().size() * sizeof(std::int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The weak pointer keeps the cache from holding the clip alive; OpenAL has its own copy of the
    // samples.
    buffers_[clip->id()] = CachedBuffer{clip, buffer};
    return buffer;
}

void AudioOutput::ForgetUnusedBuffers() {
    MakeCurrent();
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

void AudioOutput::Start(unsigned int source, unsigned int buffer, const VoiceParams& params) {
    MakeCurrent();
    // OpenAL takes a new buffer only on a source that is stopped or has never played, as sources
    // from AcquireSource are.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source, params);
    alSourcePlay(source);
}

bool AudioOutput::StartStream(unsigned int source, const std::shared_ptr<AudioClip>& clip, const VoiceParams& params) {
    MakeCurrent();
    streams_.erase(source);
    Apply(source, params);
    std::unique_ptr<AudioStream> stream = AudioStream::Start(source, clip, params.loop);
    // On failure no stream is entered, and the source remains the caller's to release.
    if (!stream) return false;
    streams_[source] = std::move(stream);
    return true;
}

void AudioOutput::PumpStreams() {
    if (streams_.empty()) return;
    MakeCurrent();
    for (auto& [source, stream] : streams_) stream->Pump();
}

void AudioOutput::Apply(unsigned int source, const VoiceParams& params) {
    MakeCurrent();
    alSourcef(source, AL_GAIN, params.gain);
    alSourcef(source, AL_PITCH, params.pitch);
    // A stream loops by rewinding its decoder: its source plays its queue once.
    const auto stream = streams_.find(source);
    if (stream != streams_.end()) stream->second->SetLoop(params.loop);
    alSourcei(source, AL_LOOPING, params.loop && stream == streams_.end() ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, params.position.x, params.position.y, params.position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, params.referenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, params.maxDistance);
    alSourcef(source, AL_ROLLOFF_FACTOR, params.rolloff);
}

void AudioOutput::Place(unsigned int source, const glm::vec3& position) {
    MakeCurrent();
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
}

void AudioOutput::SetPaused(unsigned int source, bool paused) {
    MakeCurrent();
    if (paused)
        alSourcePause(source);
    else
        alSourcePlay(source);  // resumes from where it paused
}

bool AudioOutput::HasFinished(unsigned int source) {
    MakeCurrent();
    if (auto stream = streams_.find(source); stream != streams_.end()) return stream->second->HasFinished();
    // Starting from AL_STOPPED means a query that fails reads as finished. A paused source is not
    // finished, while one that has never played is.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

float AudioOutput::SecondsPlayed(unsigned int source) {
    MakeCurrent();
    if (auto stream = streams_.find(source); stream != streams_.end()) return stream->second->SecondsPlayed();
    ALfloat seconds = 0.0f;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

std::vector<float> AudioOutput::Render(int frames) {
    if (!loopback_ || frames <= 0) return {};
    MakeCurrent();
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    // At 48000 Hz a slice is 2400 frames, so 6000 frames render as 2400, 2400 and 1200. The
    // minimum of 1 keeps the loop moving at rates below 20 Hz.
    const int slice = std::max(sampleRate_ / kRenderSlicesPerSecond, 1);
    for (int done = 0; done < frames; done += slice) {
        PumpStreams();
        const int count = std::min(slice, frames - done);
        device_->renderSamples(device_->device, out.data() + static_cast<size_t>(done) * 2, count);
    }
    return out;
}

}  // namespace engine
