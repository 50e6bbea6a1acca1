/*
 * Reduces a generated map to one 64-bit number, so that two maps can be compared without keeping
 * either. Of feeds fields in a fixed order to the overloads of Add, which all end in Bytes, where
 * the running hash is updated. The order of these calls is part of the result: moving one changes
 * the hash of a map that is itself unchanged.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// FNV-1a over everything a generated map holds: sizes, grids, cells and
// every record, floats by their bits.
class MapHash {
public:
    static std::uint64_t Of(const PoolMapData& m) {
        MapHash h;
        h.Add(m.stageNo, m.width, m.height, m.cellSize, m.seed);
        h.AddText(m.mapName);
        for (const auto* grid : {&m.tileMap, &m.levelMap, &m.shapeMap, &m.edgeMap, &m.roomTypeMap, &m.holeMap,
                                 &m.slideMap}) {
            // The length goes in first, so a value that moves from the end of one grid to the
            // start of the next still changes the hash.
            h.Add(static_cast<int>(grid->size()));
            for (int v : *grid) h.Add(v);
        }
        h.Add(m.startCell, m.goalCell);
        for (const auto& a : m.waterAreas) h.Add(a.minCell, a.maxCell, a.waterLevel, a.waterHeight);
        for (const auto& s : m.slides) {
            h.AddText(s.slideName);
            h.Add(s.startCell, s.endCell, s.startLevel, s.endLevel, s.materialIndex, s.radius, s.sides,
                  static_cast<int>(s.type), s.leftRail, s.rightRail);
            for (const auto& p : s.points) h.Add(p);
            for (const auto& p : s.knots) h.Add(p);
        }
        for (const auto& i : m.islands)
            h.Add(i.cell, i.level, i.sizeX, i.sizeY, i.prefabIndex, i.hasLadder, static_cast<int>(i.direction));
        for (const auto& s : m.stairspirals)
            h.Add(s.cell, s.startLevel, s.endLevel, s.prefabIndex, static_cast<int>(s.direction));
        for (const auto& r : m.floatRings) h.Add(r.cell, r.level, r.prefabIndex);
        for (const auto& b : m.balls) h.Add(b.cell, b.prefabIndex);
        for (const auto& o : m.museumObjects) h.Add(o.cell, o.level, o.prefabIndex, static_cast<int>(o.type), o.direction);
        for (const auto& n : m.bspNodeList)
            h.Add(n->nodeNo, n->level, n->rect.x, n->rect.y, n->rect.width, n->rect.height, n->room.x, n->room.y,
                  n->room.width, n->room.height, static_cast<int>(n->roomType));
        for (const auto& d : m.ceilingDividers) h.Add(d.position, d.scale, static_cast<int>(d.direction), d.prefabIndex);
        for (const auto& s : m.sculptures)
            h.Add(s.prefabIndex, s.position, s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w, s.scale,
                  s.roomRect.x, s.roomRect.y, s.roomRect.width, s.roomRect.height, s.level);
        for (const auto& c : m.debugReachableCells) h.Add(c);
        for (const auto& c : m.debugPathCells) h.Add(c);
        return h.hash_;
    }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // XOR comes before the multiplication; the reverse order gives other hashes. Numbers
            // enter in the machine's byte order, so a recorded hash holds only where that order is
            // the same.
            hash_ ^= p[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    void Add(int v) { Bytes(&v, sizeof v); }
    void Add(bool v) { Add(v ? 1 : 0); }
    void Add(float v) {
        std::uint32_t bits;
        // Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal but hash
        // differently.
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Add(const glm::ivec2& c) { Add(c.x), Add(c.y); }
    void Add(const glm::vec3& v) { Add(v.x), Add(v.y), Add(v.z); }
    // A type without its own overload would select this template again with an empty rest and
    // recurse without end, which is why Of casts sizes and enums to int.
    template <class First, class... Rest>
    void Add(const First& first, const Rest&... rest) {
        Add(first);
        (Add(rest), ...);
    }
    void AddText(const std::string& s) {
        // Keeps "ab" then "c" from hashing like "a" then "bc".
        Add(static_cast<int>(s.size()));
        Bytes(s.data(), s.size());
    }

    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};
