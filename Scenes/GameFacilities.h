#pragma once

#include "engine/render/WindowSettings.h"

// The engine facilities the game runs on, added to the running engine in
// the order their frame steps need: input, physics, sound, the virtual
// cameras (before rendering, so the main camera is placed before it draws),
// rendering and the interface. Tests and tools leave the sound out.
class GameFacilities {
public:
    static void Start(const engine::WindowSettings& window, bool withAudio);
    // Everything headless and silent, for tests and benchmarks.
    static void StartHeadless();
};
