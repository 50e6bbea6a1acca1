#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace engine {

// Geometry shared by pointer between renderers and mesh colliders: positions,
// one UV channel, optional normals and colours, and triangles as index
// triples. A triangle's front face winds clockwise seen from the front (in
// this left-handed frame (b - a) x (c - a) points out of it); back faces are
// not drawn. Missing normals are made smooth at drawing time, missing
// colours are white. Every change bumps version(), so that GPU buffers and collision
// shapes built from an earlier state know to rebuild. Bad input (indices out
// of range, attribute arrays of the wrong length) is refused with an error in
// the log and leaves the mesh as it was.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    // A copy of the geometry and name: a new mesh with its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // New positions; the bounds follow. Attribute arrays of another length
    // are dropped. Refused when the triangles index past the new count.
    void SetVertices(std::vector<glm::vec3> vertices);
    // Each of these is empty or holds one value per vertex.
    void SetUV(std::vector<glm::vec2> uv);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetColors(std::vector<glm::vec4> colors);
    // A multiple of three indices, each naming an existing vertex.
    void SetTriangles(std::vector<int> triangles);

    // Smooth normals: each vertex gets the area-weighted mean of the faces
    // that use it (vertices in no face of any area point up).
    void RecalculateNormals();
    // The normals RecalculateNormals would give, for geometry held elsewhere.
    static std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& vertices,
                                                const std::vector<int>& triangles);
    void RecalculateBounds();
    // The box around the vertices in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }

    // Removes all geometry.
    void Clear();

    // Counts changes; starts at 1 so that 0 can mean "never built".
    std::uint64_t version() const { return version_; }
    // Unique for the process: caches key on it rather than on an address.
    std::uint64_t id() const { return id_; }

private:
    template <class T>
    bool MatchesVertexCount(const std::vector<T>& values, const char* what) const;
    void Changed() { ++version_; }

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
