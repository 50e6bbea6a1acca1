#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

// The sound manager object as scene data: a flat looping music source, a
// flat effects source and the SoundManager with the music and effect clips
// of the resource store, in the order of "Audio/bgm_index" and
// "Audio/sfx_index". The clips are read once per process and shared; the
// music is streamed, the effects decoded when read.
class SoundManagerTemplate {
public:
    static constexpr const char* kMusicIndex = "Audio/bgm_index";
    static constexpr const char* kEffectIndex = "Audio/sfx_index";

    // A template named "SoundManager".
    static engine::GameObject* Create();
    // An instance in the scene being built; a later copy removes itself.
    static engine::GameObject* Place();

    // The clips an index document lists (see SoundIndexDocument), by index;
    // a bad line, a gap or a clip that fails to load is logged and leaves an
    // empty slot, so the indices keep their meaning.
    static std::vector<std::shared_ptr<engine::AudioClip>> LoadClips(const std::string& indexPath,
                                                                     engine::AudioClipLoad load);
};
