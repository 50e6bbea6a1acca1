#pragma once

namespace engine {
class GameObject;
}
class DebugLineToggle;
class PoolMapGenerator;

// Pieces every playing scene shares: the singletons that live from the
// title on, the main camera, the hall's light, a generator whose builder
// holds the pool hall's templates and a build root, and the developer's
// debug line.
class SceneEssentials {
public:
    // The sound manager and the advert controller; copies made after the
    // first remove themselves, so every scene may hold them.
    static void PlaceSingletons();
    static engine::GameObject* MainCamera();
    static void Lighting();
    // For the shipped stages' cell size.
    static PoolMapGenerator* Generator();
    // The F3 toggle of the debug line for the player in the scene being built.
    static DebugLineToggle* DebugLine(engine::GameObject* player);
};
