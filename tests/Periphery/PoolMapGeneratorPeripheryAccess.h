#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Generation/PoolMapGenerator.h"

// Opens the generator's slide operations that no flow calls, and its editor
// drawing, to the tests.
class PoolMapGeneratorPeripheryAccess {
public:
    using G = PoolMapGenerator;
    explicit PoolMapGeneratorPeripheryAccess(PoolMapGenerator& generator) : g(generator) {}

    void SetHolePrefab(engine::GameObject* prefab) { g.holePrefab = prefab; }

    // Slides between rooms.
    void CreateSliders(const std::shared_ptr<BSPNode>& node, PoolMapData& m) { g.CreateSliders(node, m); }
    void CreateSliderInRoom(const BSPNode& node, PoolMapData& m) { g.CreateSliderInRoom(node, m); }
    static glm::ivec2 GetEdgeCell(const engine::RectInt& room, glm::vec2 dir) { return G::GetEdgeCell(room, dir); }
    SlideData GenerateSlideData(glm::vec3 start, glm::vec3 end) { return g.GenerateSlideData(start, end); }

    // Shapes, clamp and islands.
    static SlideData CreateSimpleSlide(glm::vec3 s, glm::vec3 e) { return G::CreateSimpleSlide(s, e); }
    static SlideData CreateArcSlide(glm::vec3 s, glm::vec3 e, float side) { return G::CreateArcSlide(s, e, side); }
    static SlideData CreateWideCurveSlide(glm::vec3 s, glm::vec3 e, float sign) {
        return G::CreateWideCurveSlide(s, e, sign);
    }
    static SlideData CreateSpiralPoolSlide(glm::vec3 s, glm::vec3 e) { return G::CreateSpiralPoolSlide(s, e); }
    static SlideData CreateHelixSlide(glm::vec3 s, glm::vec3 e, float radius, int turns, int perTurn, float entry,
                                      float exit, float side) {
        return G::CreateHelixSlide(s, e, radius, turns, perTurn, entry, exit, side);
    }
    static SlideData CreateDropSlide(glm::vec3 s, glm::vec3 f, float entry, float drop, float dropForward,
                                     float straight, int entrySegments, int dropSegments, int straightSegments) {
        return G::CreateDropSlide(s, f, entry, drop, dropForward, straight, entrySegments, dropSegments,
                                  straightSegments);
    }
    static SlideData CreateSpiralSlide(glm::vec3 s, float radius, float height, int turns, int perTurn) {
        return G::CreateSpiralSlide(s, radius, height, turns, perTurn);
    }
    static glm::vec3 ClampSlideEndToPool(glm::vec3 p, const BSPNode& pool, const PoolMapData& m) {
        return G::ClampSlideEndToPool(p, pool, m);
    }
    static glm::vec3 GetRoomCenterWorld(const BSPNode& node, const PoolMapData& m) {
        return G::GetRoomCenterWorld(node, m);
    }
    static void CreateIslandsFromPools(PoolMapData& m) { G::CreateIslandsFromPools(m); }
    static void CreateIslandAreas(PoolMapData& m) { G::CreateIslandAreas(m); }

    // Tunnel slides.
    void CreateTunnelSlidesAdvanced(PoolMapData& m) { g.CreateTunnelSlidesAdvanced(m); }
    void CreateSlideBetweenRooms(const BSPNode& a, const BSPNode& t, const BSPNode& b, PoolMapData& m) {
        g.CreateSlideBetweenRooms(a, t, b, m);
    }
    static glm::vec2 GetDirection(const BSPNode& c, const BSPNode& o) { return G::GetDirection(c, o); }
    static float GetSharedLength(const BSPNode& a, const BSPNode& b) { return G::GetSharedLength(a, b); }
    static int GetSlideCount(float width) { return G::GetSlideCount(width); }
    static std::optional<EdgeSpan> GetSharedEdge(const BSPNode& a, const BSPNode& b) { return G::GetSharedEdge(a, b); }
    static std::vector<glm::vec3> GetSlideEntryPoints(const EdgeSpan& s, int count, float y, int cs) {
        return G::GetSlideEntryPoints(s, count, y, cs);
    }
    static std::vector<glm::vec3> GenerateStraightLine(glm::vec3 s, glm::vec3 d, float length, float step) {
        return G::GenerateStraightLine(s, d, length, step);
    }
    static std::vector<glm::vec3> GenerateSpiral(glm::vec3 s, int count, float r, float h, float a) {
        return G::GenerateSpiral(s, count, r, h, a);
    }

    // Editor drawing.
    void DebugDrawSplit(const std::shared_ptr<BSPNode>& node, int depth) { g.DebugDrawSplit(node, depth); }

private:
    PoolMapGenerator& g;
};
