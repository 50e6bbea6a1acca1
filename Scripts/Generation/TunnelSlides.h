#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/EdgeSpan.h"
#include "Scripts/MapModel/PoolMapData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Slides through a Tunnel room: from the neighbour on one side, through the
// wall it shares with the tunnel, across, and out through the opposite wall,
// with an opening object in each wall. Names and materials draw from the
// engine's shared generator.
class TunnelSlides {
public:
    // mainMap: the generator's last main map, whose cell size places the
    // wall points (none: no wall points, an error each time); holePrefab:
    // the wall-hole template (none: an error for every opening).
    TunnelSlides(const PoolMapData* mainMap, engine::Ref<engine::GameObject> holePrefab);

    // West to East and North to South through every Tunnel leaf that has
    // neighbours on both sides of an axis.
    void CreateTunnelSlidesAdvanced(PoolMapData& data) const;
    void CreateSlideBetweenRooms(const BSPNode& a, const BSPNode& tunnel, const BSPNode& b, PoolMapData& data) const;
    // count wall points on the edge a shares with b, at height y.
    std::vector<glm::vec3> GetWallPoints(const BSPNode& a, const BSPNode& b, int count, float y) const;
    // One wall-hole object at the top level of the scene, its forward axis
    // along dir; no clear of the map removes it.
    void CreateWallHole(glm::vec3 pos, glm::vec3 dir) const;

    // The unit direction from center's room to other's, along the dominant axis.
    static glm::vec2 GetDirection(const BSPNode& center, const BSPNode& other);
    static float GetSharedLength(const BSPNode& a, const BSPNode& b);
    // One slide per 2.5 cells of wall, 1 to 4.
    static int GetSlideCount(float width);
    static std::optional<EdgeSpan> GetSharedEdge(const BSPNode& a, const BSPNode& b);
    static std::vector<glm::vec3> GetSlideEntryPoints(const EdgeSpan& span, int count, float y, int cellSize);
    static SlideData CreateAdvancedSlide(glm::vec3 entryPoint, glm::vec3 entryInner, glm::vec3 exitInner,
                                         glm::vec3 exitPoint);
    static std::vector<glm::vec3> GenerateStraightLine(glm::vec3 start, glm::vec3 dir, float length, float step);
    static std::vector<glm::vec3> GenerateSpiral(glm::vec3 start, int count, float radius, float heightStep,
                                                 float angleStep);

private:
    const PoolMapData* mainMap_;
    engine::Ref<engine::GameObject> holePrefab_;
};
