#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

// Gathers the geometry of a procedural model: boxes, quads and round shapes
// with flat or smooth normals, one colour per vertex and planar UVs in the
// model's own units (a material's texture scale then sets how large its
// tiles are, and tiles line up across neighbouring models).
class MeshBuilder {
public:
    // The colour of the vertices added from now on.
    void SetColor(const glm::vec4& color) { color_ = color; }
    // An axis-aligned box between two opposite corners.
    void AddBox(const glm::vec3& min, const glm::vec3& max);
    // A flat quad with corners in order around it; it faces where
    // (b - a) x (c - a) points.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // As AddQuad, with the whole texture stretched over it, upright from a
    // to b.
    void AddPictureQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // Everything another builder holds.
    void Append(const MeshBuilder& other);
    // An upright cylinder standing on baseCentre, with caps.
    void AddCylinder(const glm::vec3& baseCentre, float radius, float height, int segments);
    // A ring lying flat around centre; colours are taken in turn per slice.
    void AddTorus(const glm::vec3& centre, float ringRadius, float tubeRadius, int slices, int sides,
                  const std::vector<glm::vec4>& stripes);
    // A globe; colours are taken in turn per slice from pole to pole.
    void AddSphere(const glm::vec3& centre, float radius, int rings, int slices, const std::vector<glm::vec4>& stripes);
    // Turns everything added so far about the vertical line through pivot
    // (positive turns take +z toward +x).
    void RotateY(float degrees, const glm::vec3& pivot);

    bool empty() const { return vertices_.empty(); }
    std::shared_ptr<engine::Mesh> ToMesh(const std::string& name) const;

private:
    int AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Winds the triangle so that it faces along its vertices' normals.
    void AddFacingTriangle(int a, int b, int c);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<int> triangles_;
    glm::vec4 color_{1.0f};
};
