/*
 * Turns an index document into a clip list whose positions are the document's indices, and puts
 * two such lists and two audio sources on a SoundManager template. Create takes its lists from a
 * cache that lasts for the process, while a direct call of LoadClips reads the document afresh.
 */
#include "Scenes/Player/SoundManagerTemplate.h"

#include <algorithm>
#include <map>

#include "Scenes/Player/SoundIndexDocument.h"
#include "Scripts/Game/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"

namespace {

using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

// The key is the path alone, so the load mode of the first call stands for that path. An empty
// list from a missing index is kept as well and not tried again.
const ClipList& CachedClips(const std::string& indexPath, engine::AudioClipLoad load) {
    static std::map<std::string, ClipList> cache;
    auto it = cache.find(indexPath);
    if (it == cache.end()) it = cache.emplace(indexPath, SoundManagerTemplate::LoadClips(indexPath, load)).first;
    return it->second;
}

engine::AudioSource* FlatSource(engine::GameObject* go, bool loop) {
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetSpatialBlend(0.0f);
    return source;
}

}  // namespace

ClipList SoundManagerTemplate::LoadClips(const std::string& indexPath, engine::AudioClipLoad load) {
    const auto text = engine::Resources::LoadText(indexPath);
    if (!text) {
        engine::Debug::LogError("Sound index not found: " + indexPath);
        return {};
    }
    const std::vector<SoundIndexDocument::Entry> entries = SoundIndexDocument::Parse(*text, indexPath);
    // Starting at -1 makes a document without good entries give a list of size 0.
    int last = -1;
    for (const auto& entry : entries) last = std::max(last, entry.index);
    // Sized by the highest index, not the number of entries: indices 0 and 3 give four slots, with
    // 1 and 2 left null.
    ClipList clips(static_cast<size_t>(last + 1));
    for (const auto& entry : entries)
        clips[static_cast<size_t>(entry.index)] = engine::AudioClip::Load(entry.path, load);
    // Looking at the slots rather than the entries catches gaps and failed loads alike.
    for (size_t i = 0; i < clips.size(); ++i)
        if (!clips[i]) engine::Debug::LogWarning(indexPath + ": no clip at index " + std::to_string(i));
    return clips;
}

engine::GameObject* SoundManagerTemplate::Create() {
    engine::GameObject* go = engine::GameObject::CreateTemplate("SoundManager");
    auto* manager = go->AddComponent<SoundManager>();
    manager->bgmSource = FlatSource(go, true);
    manager->sfxSource = FlatSource(go, false);
    // Music is decoded while it plays, so none is decoded at start-up.
    manager->bgmClips = CachedClips(kMusicIndex, engine::AudioClipLoad::Streamed);
    manager->sfxClips = CachedClips(kEffectIndex, engine::AudioClipLoad::Decompressed);
    return go;
}

engine::GameObject* SoundManagerTemplate::Place() {
    return engine::Instantiate(Create(), glm::vec3(0.0f), engine::Quaternion::Identity());
}
