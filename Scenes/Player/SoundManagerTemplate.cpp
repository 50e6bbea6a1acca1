#include "Scenes/Player/SoundManagerTemplate.h"

#include <map>
#include <sstream>

#include "Scripts/Game/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"

namespace {

using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

// Index to resource path, from the lines of an index document.
std::map<int, std::string> ReadIndex(const std::string& text) {
    std::map<int, std::string> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int index = -1;
        std::string path;
        if (fields >> index >> path && index >= 0) entries[index] = path;
    }
    return entries;
}

const ClipList& CachedClips(const std::string& indexPath) {
    static std::map<std::string, ClipList> cache;
    auto it = cache.find(indexPath);
    if (it == cache.end()) it = cache.emplace(indexPath, SoundManagerTemplate::LoadClips(indexPath)).first;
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

ClipList SoundManagerTemplate::LoadClips(const std::string& indexPath) {
    const auto text = engine::Resources::LoadText(indexPath);
    if (!text) {
        engine::Debug::LogError("Sound index not found: " + indexPath);
        return {};
    }
    const std::map<int, std::string> entries = ReadIndex(*text);
    ClipList clips(entries.empty() ? 0 : static_cast<size_t>(entries.rbegin()->first) + 1);
    for (const auto& [index, path] : entries) clips[static_cast<size_t>(index)] = engine::AudioClip::Load(path);
    for (size_t i = 0; i < clips.size(); ++i)
        if (!clips[i]) engine::Debug::LogWarning(indexPath + ": no clip at index " + std::to_string(i));
    return clips;
}

engine::GameObject* SoundManagerTemplate::Create() {
    engine::GameObject* go = engine::GameObject::CreateTemplate("SoundManager");
    auto* manager = go->AddComponent<SoundManager>();
    manager->bgmSource = FlatSource(go, true);
    manager->sfxSource = FlatSource(go, false);
    manager->bgmClips = CachedClips(kMusicIndex);
    manager->sfxClips = CachedClips(kEffectIndex);
    return go;
}

engine::GameObject* SoundManagerTemplate::Place() {
    return engine::Instantiate(Create(), glm::vec3(0.0f), engine::Quaternion::Identity());
}
