#pragma once

namespace engine {
class GameObject;
}
class PoolMapGenerator;

// Pieces every playing scene shares: the singletons that live from the
// title on, the main camera, the hall's light, and a generator whose
// builder holds the pool hall's templates and a build root.
class SceneEssentials {
public:
    // The sound manager and the advert controller; copies made after the
    // first remove themselves, so every scene may hold them.
    static void PlaceSingletons();
    static engine::GameObject* MainCamera();
    static void Lighting();
    static PoolMapGenerator* Generator(int cellSize);
};
