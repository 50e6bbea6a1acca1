#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene: 3D sounds are heard from this object's position
// and facing (the main camera carries one). With several, the one enabled
// last is used; with none, the ears stay at the world origin facing North.
class AudioListener : public Behaviour<AudioListener> {
public:
    // The listener in use, or none.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
