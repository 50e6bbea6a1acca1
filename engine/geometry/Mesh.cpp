/*
 * Holds indexed geometry behind setters that test their input before storing it, so that triangle
 * indices stay inside vertices_ and each attribute array is empty or matches its length. Vertices
 * therefore go in first, attributes and triangles after them. An accepted change of geometry ends
 * in Changed(); RecalculateBounds() called by itself leaves the version alone.
 */
#include "engine/geometry/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The counter is atomic, so meshes created on different threads still get different ids.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// The -1 for an empty list passes the range checks of both setters, even when there are no
// vertices.
int LargestIndex(const std::vector<int>& indices) {
    return indices.empty() ? -1 : *std::max_element(indices.begin(), indices.end());
}

template <class T>
void DropIfMismatched(std::vector<T>& values, size_t count) {
    if (!values.empty() && values.size() != count) values.clear();
}

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextMeshId()) {}

// version_ is not copied and restarts at 1; the new id keeps the copy's versions apart from the
// source's.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      uv_(other.uv_),
      normals_(other.normals_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      id_(NextMeshId()) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) { return std::make_shared<Mesh>(std::move(name)); }

template <class T>
bool Mesh::MatchesVertexCount(const std::vector<T>& values, const char* what) const {
    // An empty array passes, which is how an attribute is removed.
    if (values.empty() || values.size() == vertices_.size()) return true;
    Debug::LogError("Mesh '" + name_ + "': " + what + " has " + std::to_string(values.size()) +
                    " values for " + std::to_string(vertices_.size()) + " vertices");
    return false;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    // Tested before anything is stored: with a largest index of 5, six vertices are accepted and
    // five refused. To go lower, replace the triangles or call Clear() first.
    if (LargestIndex(triangles_) >= static_cast<int>(vertices.size())) {
        Debug::LogError("Mesh '" + name_ + "': " + std::to_string(vertices.size()) +
                        " vertices are fewer than the triangles use");
        return;
    }
    vertices_ = std::move(vertices);
    // With an unchanged vertex count the old attributes stay, so normals keep describing the
    // former shape until they are set or recalculated.
    DropIfMismatched(uv_, vertices_.size());
    DropIfMismatched(normals_, vertices_.size());
    DropIfMismatched(colors_, vertices_.size());
    RecalculateBounds();
    Changed();
}

void Mesh::SetUV(std::vector<glm::vec2> uv) {
    if (!MatchesVertexCount(uv, "the UV array")) return;
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    if (!MatchesVertexCount(normals, "the normal array")) return;
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    if (!MatchesVertexCount(colors, "the colour array")) return;
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh '" + name_ + "': the triangle list length " + std::to_string(triangles.size()) +
                        " is not a multiple of 3");
        return;
    }
    // The largest index alone would not reveal a negative one: {-1, 0, 1} has a maximum of 1.
    const bool negative = std::any_of(triangles.begin(), triangles.end(), [](int i) { return i < 0; });
    if (negative || LargestIndex(triangles) >= vertexCount()) {
        Debug::LogError("Mesh '" + name_ + "': a triangle index is outside the " + std::to_string(vertexCount()) +
                        " vertices");
        return;
    }
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::RecalculateNormals() {
    normals_ = SmoothNormals(vertices_, triangles_);
    Changed();
}

// Indices are used unchecked, so the caller must keep them inside vertices. An incomplete triple
// at the end is ignored.
std::vector<glm::vec3> Mesh::SmoothNormals(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    std::vector<glm::vec3> sums(vertices.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Clockwise seen from the front in this left-handed frame: (b-a)x(c-a)
        // points out of the front face; its length weighs by area.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        // A sum near zero comes from an unused vertex or from faces that cancel out; dividing by
        // its length would not give a usable direction.
        n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return sums;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
    // lies away from it.
    glm::vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Passes centre and full size: corners (0,0,0) and (2,4,6) give centre (1,2,3) and size
    // (2,4,6).
    bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Changed();
}

}  // namespace engine
