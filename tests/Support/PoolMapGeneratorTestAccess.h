#pragma once

#include <memory>
#include <string>

#include "Scripts/Generation/PoolMapGenerator.h"
#include "Scripts/Generation/TunnelSlides.h"

// Opens what only the generator holds to the tests: its own seeded draws,
// the map factory that stamps its stage, the last partition tree, the
// wall-hole template and the editor drawing of the tree.
class PoolMapGeneratorTestAccess {
public:
    explicit PoolMapGeneratorTestAccess(PoolMapGenerator& generator) : g(generator) {}

    void Reseed(int seed) { g.rng.emplace(seed); }
    bool HasRng() const { return g.rng.has_value(); }
    // The generator's draws, started from its seed when it has none yet.
    SeededDraws& Draws() { return g.Rng(); }
    double NextUnitDraw() { return g.Rng().NextDouble(); }

    std::shared_ptr<PoolMapData> CreateEmptyMap(const std::string& name, int w, int h, int cs = 4, int seed = 0) {
        return g.CreateEmptyMap(name, w, h, cs, seed);
    }
    std::shared_ptr<BSPNode> DebugRoot() const { return g.debugRootNode; }
    void SetHolePrefab(engine::GameObject* prefab) { g.holePrefab = prefab; }
    // The tunnel-slide operations over the generator's last main map and wall-hole template.
    TunnelSlides Tunnels() const { return TunnelSlides(g.map.get(), g.holePrefab); }
    void DebugDrawSplit(const std::shared_ptr<BSPNode>& node, int depth) { g.DebugDrawSplit(node, depth); }

private:
    PoolMapGenerator& g;
};
