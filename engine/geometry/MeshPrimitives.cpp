#include "engine/geometry/MeshPrimitives.h"

#include <algorithm>
#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Geometry {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<int> triangles;

    std::shared_ptr<Mesh> ToMesh(const char* name) {
        auto mesh = Mesh::Create(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// A rectangle facing normal, spanning right and up (half sizes); seen from
// the front, right points right and up up, and the two triangles wind
// clockwise.
void AddFace(Geometry& g, const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& right,
             const glm::vec3& up) {
    const int first = static_cast<int>(g.vertices.size());
    const glm::vec3 corners[4] = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
    const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        g.vertices.push_back(corners[i]);
        g.normals.push_back(normal);
        g.uv.push_back(uvs[i]);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) g.triangles.push_back(first + i);
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Cube(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    Geometry g;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Side faces keep +y up; seen from outside, right = normal x up.
    AddFace(g, z * h.z, z, glm::cross(z, y) * h.x, y * h.y);
    AddFace(g, -z * h.z, -z, glm::cross(-z, y) * h.x, y * h.y);
    AddFace(g, x * h.x, x, glm::cross(x, y) * h.z, y * h.y);
    AddFace(g, -x * h.x, -x, glm::cross(-x, y) * h.z, y * h.y);
    // Top seen from above has north (+z) up; bottom seen from below has south up.
    AddFace(g, y * h.y, y, glm::cross(y, z) * h.x, z * h.z);
    AddFace(g, -y * h.y, -y, glm::cross(-y, -z) * h.x, -z * h.z);
    return g.ToMesh("Cube");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float width, float depth) {
    Geometry g;
    AddFace(g, glm::vec3(0.0f), glm::vec3(0, 1, 0), glm::vec3(width * 0.5f, 0, 0), glm::vec3(0, 0, depth * 0.5f));
    return g.ToMesh("Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Geometry g;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
            g.vertices.push_back(n * radius);
            g.normals.push_back(n);
            g.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                              1.0f - static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Down a ring, then along it: clockwise seen from outside.
            for (int i : {a, d, b, a, c, d}) g.triangles.push_back(i);
        }
    }
    return g.ToMesh("Sphere");
}

}  // namespace engine
