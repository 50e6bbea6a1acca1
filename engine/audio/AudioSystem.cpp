/*
 * Keeps the list of playing voices and drives the output with it. StartVoice takes a source from
 * the output and adds a voice; Render moves the voices with the listener once a frame, and
 * EndFrame gives back the sources of those that are done. ParamsOf turns a voice and its owner's
 * settings into what the output needs, for starting, refreshing and placing alike. Voices exist
 * only while there is an output: StartVoice refuses without one, and Close releases them all
 * before dropping it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ListenerPose.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// With no active listener the ears take the default pose: at the world origin, unrotated.
ListenerPose CurrentEars() {
    const AudioListener* listener = AudioListener::Current();
    if (!listener) return {};
    const Transform* at = listener->transform();
    return {at->position(), at->rotation()};
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

AudioSystem::~AudioSystem() { Close(); }

std::shared_ptr<AudioSystem> AudioSystem::Opened(std::unique_ptr<AudioOutput> output, const std::string& error) {
    if (!output) Debug::LogWarning("Audio: " + error + "; the game runs without sound.");
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<AudioSystem>(new AudioSystem(std::move(output)));
}

std::shared_ptr<AudioSystem> AudioSystem::Create(const std::string& deviceName) {
    std::string error;
    std::unique_ptr<AudioOutput> output = AudioOutput::OpenDevice(deviceName, error);
    return Opened(std::move(output), error);
}

std::shared_ptr<AudioSystem> AudioSystem::CreateLoopback(int sampleRate) {
    std::string error;
    std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback(sampleRate, error);
    return Opened(std::move(output), error);
}

AudioSystem* AudioSystem::Current() { return Engine::Exists() ? Engine::Current().GetModule<AudioSystem>() : nullptr; }

bool AudioSystem::isLoopback() const { return output_ && output_->isLoopback(); }

int AudioSystem::sampleRate() const { return output_ ? output_->sampleRate() : 0; }

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    return output_ ? output_->Render(frames) : std::vector<float>{};
}

// An owner's settings are read afresh on each call, so changes to it show up here. A voice without
// a living owner falls back to its stored point, full spatial blend and the default pitch, looping
// and distances of VoiceParams.
VoiceParams AudioSystem::ParamsOf(const Voice& voice, const ListenerPose& ears) const {
    VoiceParams params;
    float blend = 1.0f;
    glm::vec3 where = voice.point;
    if (const AudioSource* owner = voice.owner.get()) {
        params.gain = owner->volume() * voice.volumeScale;
        params.pitch = owner->pitch();
        params.loop = voice.isOwnersClip && owner->loop();
        // Keeps 0 < reference <= maximum whatever the owner holds: a minimum of 0 becomes 0.01,
        // and a minimum of 5 with a maximum of 2 gives 5 and 5.
        params.referenceDistance = std::max(owner->minDistance(), 0.01f);
        params.maxDistance = std::max(owner->maxDistance(), params.referenceDistance);
        blend = owner->spatialBlend();
        where = owner->transform()->position();
    } else {
        params.gain = voice.volumeScale;
    }
    params.position = ears.ToOpenAL(where, blend);
    // At blend 0 distance no longer weakens the sound; ToOpenAL also puts it on the listener then.
    params.rolloff = blend;
    return params;
}

// Returns 0 when nothing was started. The buffer is fetched before a source is taken, so a clip
// without one leaves no source to give back.
AudioSystem::VoiceId AudioSystem::StartVoice(const std::shared_ptr<AudioClip>& clip, AudioSource* owner,
                                             bool isOwnersClip, float volumeScale, const glm::vec3& point) {
    if (!output_ || !clip || clip->isDamaged()) return 0;
    // A streamed clip has no shared buffer, so 0 means failure only for the other kind.
    const unsigned int buffer = clip->isStreamed() ? 0 : output_->BufferFor(clip);
    if (!clip->isStreamed() && buffer == 0) return 0;
    const unsigned int source = output_->AcquireSource();
    if (source == 0) {
        if (!warnedVoicesFull_) Debug::LogWarning("Audio: too many sounds at once; some are skipped.");
        // Stays set for the life of the system, so a crowded scene logs this once and not at every
        // skipped sound.
        warnedVoicesFull_ = true;
        return 0;
    }
    Voice voice{nextVoiceId_++, source, clip, Ref<AudioSource>(owner), owner == nullptr, isOwnersClip, volumeScale,
                point, false};
    // Worked out before starting, so the sound begins in its right place instead of waiting for
    // the next Render.
    const VoiceParams params = ParamsOf(voice, CurrentEars());
    if (!clip->isStreamed()) {
        output_->Start(source, buffer, params);
    } else if (!output_->StartStream(source, clip, params)) {
        output_->ReleaseSource(source);
        return 0;
    }
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

template <class Predicate>
void AudioSystem::ReleaseVoicesWhere(Predicate shouldRelease) {
    // The predicate has a side effect: it releases the source. That works because std::erase_if on
    // a vector tests each element exactly once. A predicate passed in must not change voices_
    // itself.
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!shouldRelease(voice)) return false;
        output_->ReleaseSource(voice.source);
        return true;
    });
}

void AudioSystem::StopVoice(VoiceId id) {
    if (id != 0) ReleaseVoicesWhere([id](const Voice& voice) { return voice.id == id; });
}

void AudioSystem::StopVoicesOf(const AudioSource* owner) {
    ReleaseVoicesWhere([owner](const Voice& voice) { return voice.owner == owner; });
}

void AudioSystem::PauseVoicesOf(const AudioSource* owner, bool paused) {
    for (Voice& voice : voices_) {
        // Voices already in the wanted state are skipped, so the output sees only real changes.
        if (voice.owner != owner || voice.paused == paused) continue;
        voice.paused = paused;
        output_->SetPaused(voice.source, paused);
    }
}

void AudioSystem::RefreshVoicesOf(const AudioSource* owner) {
    if (!output_) return;
    const ListenerPose ears = CurrentEars();
    for (const Voice& voice : voices_)
        if (voice.owner == owner) output_->Apply(voice.source, ParamsOf(voice, ears));
}

// The pointer goes into voices_, so it is good only until a voice is added or removed.
const AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) const {
    if (id == 0) return nullptr;
    auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
    const Voice* voice = FindVoice(id);
    // No check of output_ is needed: a voice that was found implies an output.
    return voice && !voice->paused && !output_->HasFinished(voice->source);
}

float AudioSystem::VoiceTime(VoiceId id) const {
    const Voice* voice = FindVoice(id);
    return voice ? output_->SecondsPlayed(voice->source) : 0.0f;
}

// Only positions are sent here; gain, pitch, looping and rolloff reach a playing voice through
// RefreshVoicesOf. A voice that lost its owner is left where it was until EndFrame, since ParamsOf
// would move it to its stored point.
void AudioSystem::Render() {
    if (!output_) return;
    output_->PumpStreams();
    const ListenerPose ears = CurrentEars();
    for (const Voice& voice : voices_)
        if (!HasLostOwner(voice)) output_->Place(voice.source, ParamsOf(voice, ears).position);
}

void AudioSystem::EndFrame() {
    if (!output_) return;
    ReleaseVoicesWhere([this](const Voice& voice) {
        return HasLostOwner(voice) || (!voice.paused && output_->HasFinished(voice.source));
    });
    // Comes after the release, because each voice holds its clip: a clip that only a finished
    // voice kept alive can be forgotten in this same frame.
    output_->ForgetUnusedBuffers();
}

void AudioSystem::Shutdown() {
    if (output_) ReleaseVoicesWhere([](const Voice& voice) { return voice.atPoint; });
}

void AudioSystem::Close() {
    if (!output_) return;
    ReleaseVoicesWhere([](const Voice&) { return true; });
    output_.reset();
}

}  // namespace engine
