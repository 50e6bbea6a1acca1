#include "Scenes/Character/FigureMeshes.h"

#include <cmath>
#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshPrimitives.h"
#include "engine/math/Mathf.h"

using engine::Mesh;

namespace {

constexpr int kSegments = 16;
constexpr int kCapRings = 4;  // rings of each half sphere

// Scales positions by scale and moves them by offset; normals follow the
// stretch (inverse scale) so that lighting stays right on squashed shapes.
void Reshape(Mesh& mesh, const glm::vec3& scale, const glm::vec3& offset) {
    std::vector<glm::vec3> vertices = mesh.vertices();
    std::vector<glm::vec3> normals = mesh.normals();
    for (auto& v : vertices) v = v * scale + offset;
    for (auto& n : normals) n = glm::normalize(n / scale);
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
}

}  // namespace

std::shared_ptr<Mesh> FigureMeshes::Capsule(float radius, float bottom, float top, float widthScale,
                                            float depthScale) {
    const float upperCentre = std::max(top - radius, bottom + radius);
    const float lowerCentre = bottom + radius;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    // Rings from the top pole to the bottom one; the equator appears twice,
    // once per half sphere, and the band between the two is the cylinder.
    const int rows = 2 * kCapRings + 2;
    for (int r = 0; r < rows; ++r) {
        const bool upper = r <= kCapRings;
        const int ring = upper ? r : r - 1;
        const float polar = engine::Mathf::PI * 0.5f * static_cast<float>(ring) / static_cast<float>(kCapRings);
        const float centreY = upper ? upperCentre : lowerCentre;
        for (int s = 0; s <= kSegments; ++s) {
            const float azimuth = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(kSegments);
            const glm::vec3 n(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
            vertices.emplace_back(n.x * radius, centreY + n.y * radius, n.z * radius);
            normals.push_back(n);
            uv.emplace_back(static_cast<float>(s) / kSegments, 1.0f - static_cast<float>(r) / (rows - 1));
        }
    }
    std::vector<int> triangles;
    const int row = kSegments + 1;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Down a ring, then along it: clockwise seen from outside.
            for (int i : {a, d, b, a, c, d}) triangles.push_back(i);
        }
    }
    auto mesh = Mesh::Create("Capsule");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    if (widthScale != 1.0f || depthScale != 1.0f) Reshape(*mesh, glm::vec3(widthScale, 1.0f, depthScale), glm::vec3(0.0f));
    return mesh;
}

std::shared_ptr<Mesh> FigureMeshes::Ellipsoid(const glm::vec3& halfExtents, const glm::vec3& centre) {
    auto mesh = engine::MeshPrimitives::Sphere(1.0f, 10, kSegments);
    Reshape(*mesh, halfExtents, centre);
    return mesh;
}

std::shared_ptr<Mesh> FigureMeshes::Box(const glm::vec3& size, const glm::vec3& centre) {
    auto mesh = engine::MeshPrimitives::Cube(size);
    Reshape(*mesh, glm::vec3(1.0f), centre);
    return mesh;
}
