/*
 * Collects mesh data in parallel arrays: positions, normals, texture coordinates and colours grow
 * together, one entry per vertex, and triangles_ holds indices into them. Each shape is appended
 * to what is already there, and AddVertex stamps the current color_ on its vertices. Quads take
 * their facing from the order of their corners, while the curved shapes let AddFacingTriangle
 * settle it from the normals. ToMesh hands the arrays to a new mesh and leaves the builder as it
 * was.
 */
#include "Scenes/World/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {

// A unit vector in the horizontal plane: angle 0 points to +z, a quarter turn to +x.
glm::vec3 Ring(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

// Wraps round the list, so with three stripes slice 4 takes stripe 1. The result is a reference,
// so the fallback must outlive its use.
const glm::vec4& Stripe(const std::vector<glm::vec4>& stripes, int i, const glm::vec4& fallback) {
    return stripes.empty() ? fallback : stripes[static_cast<size_t>(i) % stripes.size()];
}

}  // namespace

// lo must hold the smaller value on each axis, or the corner orders below no longer face outward.
// Corners 0 to 3 go round the bottom and 4 to 7 lie directly above them.
void MeshBuilder::AddBox(const glm::vec3& lo, const glm::vec3& hi) {
    const glm::vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                            {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    AddQuad(p[4], p[7], p[6], p[5]);  // top
    AddQuad(p[0], p[1], p[2], p[3]);  // bottom
    AddQuad(p[0], p[4], p[5], p[1]);  // south (-z)
    AddQuad(p[2], p[6], p[7], p[3]);  // north (+z)
    AddQuad(p[1], p[5], p[6], p[2]);  // east (+x)
    AddQuad(p[3], p[7], p[4], p[0]);  // west (-x)
}

// The corners go round the edge, and the right-hand rule on a, b, c gives the side it faces. Each
// quad has four vertices of its own, so that edges between quads stay hard.
void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    // The cross product is as long as twice the area of triangle abc. A quad with no such area is
    // dropped, because normalizing a zero vector would give NaN.
    if (glm::dot(cross, cross) < 1e-12f) return;
    const glm::vec3 normal = glm::normalize(cross);
    // Texture axes along the quad's edges, so tiles run with its sides.
    const glm::vec3 up = glm::normalize(b - a);
    // Coordinates are distances from the origin in model units, not from corner a. A 2 by 3
    // rectangle covers 2 by 3 texture units, and neighbours in the same plane with parallel edges
    // continue the pattern.
    const glm::vec3 right = glm::normalize(glm::cross(normal, up));
    const auto uvOf = [&](const glm::vec3& p) { return glm::vec2(glm::dot(p, right), glm::dot(p, up)); };
    const int first = AddVertex(a, normal, uvOf(a));
    AddVertex(b, normal, uvOf(b));
    AddVertex(c, normal, uvOf(c));
    AddVertex(d, normal, uvOf(d));
    for (int i : {0, 1, 2, 0, 2, 3}) triangles_.push_back(first + i);
}

void MeshBuilder::AddPictureQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    if (glm::dot(cross, cross) < 1e-12f) return;
    const glm::vec3 normal = glm::normalize(cross);
    // From (0, 0) at a to (1, 1) at c the picture fills the quad once, whatever its size; b is the
    // corner above a.
    const int first = AddVertex(a, normal, {0.0f, 0.0f});
    AddVertex(b, normal, {0.0f, 1.0f});
    AddVertex(c, normal, {1.0f, 1.0f});
    AddVertex(d, normal, {1.0f, 0.0f});
    for (int i : {0, 1, 2, 0, 2, 3}) triangles_.push_back(first + i);
}

void MeshBuilder::Append(const MeshBuilder& other) {
    // Must be read before the insert: the other builder's vertex 0 lands at this index. other must
    // not be this builder, since the loop below grows triangles_ while reading other's.
    const int offset = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    normals_.insert(normals_.end(), other.normals_.begin(), other.normals_.end());
    uv_.insert(uv_.end(), other.uv_.begin(), other.uv_.end());
    colors_.insert(colors_.end(), other.colors_.begin(), other.colors_.end());
    for (int i : other.triangles_) triangles_.push_back(i + offset);
}

void MeshBuilder::AddCylinder(const glm::vec3& base, float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const glm::vec3 up(0.0f, height, 0.0f);
    const int first = static_cast<int>(vertices_.size());
    // One column more than there are segments: the last repeats the first position, so that u can
    // run on to the full circumference instead of falling back to 0.
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n = Ring(angle);
        const float u = radius * angle;
        AddVertex(base + n * radius, n, {u, 0.0f});
        AddVertex(base + n * radius + up, n, {u, height});
    }
    for (int s = 0; s < segments; ++s) {
        // Each column added a lower and an upper vertex, so i and i + 1 are this column and i + 2
        // and i + 3 the next.
        const int i = first + 2 * s;
        AddFacingTriangle(i, i + 1, i + 3);
        AddFacingTriangle(i, i + 3, i + 2);
    }
    // The caps need vertices of their own, as their normals point along the axis and not outward.
    // height must be positive, since y > 0 is what marks the top.
    for (const float y : {0.0f, height}) {
        const glm::vec3 n(0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f);
        const int centre = AddVertex(base + glm::vec3(0.0f, y, 0.0f), n, {0.0f, 0.0f});
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 p = Ring(angle) * radius;
            AddVertex(base + p + glm::vec3(0.0f, y, 0.0f), n, {p.x, p.z});
        }
        for (int s = 0; s < segments; ++s) AddFacingTriangle(centre, centre + 1 + s, centre + 2 + s);
    }
}

void MeshBuilder::AddTorus(const glm::vec3& centre, float ringRadius, float tubeRadius, int slices, int sides,
                           const std::vector<glm::vec4>& stripes) {
    slices = std::max(slices, 3);
    sides = std::max(sides, 3);
    const glm::vec4 keep = color_;
    // Each slice gets its own two rings of vertices, so that neighbouring stripes meet in a sharp
    // line instead of blending across shared vertices.
    for (int s = 0; s < slices; ++s) {
        color_ = Stripe(stripes, s, keep);
        const int first = static_cast<int>(vertices_.size());
        for (int k = 0; k <= 1; ++k) {
            const float around = 2.0f * engine::Mathf::PI * static_cast<float>(s + k) / static_cast<float>(slices);
            const glm::vec3 out = Ring(around);
            for (int t = 0; t <= sides; ++t) {
                const float tube = 2.0f * engine::Mathf::PI * static_cast<float>(t) / static_cast<float>(sides);
                // Tube angle 0 points away from the ring's centre and a quarter turn points
                // straight up.
                const glm::vec3 n = out * std::cos(tube) + glm::vec3(0.0f, std::sin(tube), 0.0f);
                AddVertex(centre + out * ringRadius + n * tubeRadius, n,
                          {static_cast<float>(s + k) / static_cast<float>(slices), static_cast<float>(t) / sides});
            }
        }
        for (int t = 0; t < sides; ++t) {
            // a and b lie on the slice's first ring, c and d on its second, sides + 1 vertices
            // further on.
            const int a = first + t, b = first + t + 1, c = first + sides + 1 + t, d = first + sides + 2 + t;
            AddFacingTriangle(a, c, d);
            AddFacingTriangle(a, d, b);
        }
    }
    // color_ served as the stripe colour, so the caller's colour is put back for later shapes.
    color_ = keep;
}

void MeshBuilder::AddSphere(const glm::vec3& centre, float radius, int rings, int slices,
                            const std::vector<glm::vec4>& stripes) {
    rings = std::max(rings, 2);
    slices = std::max(slices, 3);
    const glm::vec4 keep = color_;
    for (int s = 0; s < slices; ++s) {
        color_ = Stripe(stripes, s, keep);
        const int first = static_cast<int>(vertices_.size());
        for (int k = 0; k <= 1; ++k) {
            const float azimuth = 2.0f * engine::Mathf::PI * static_cast<float>(s + k) / static_cast<float>(slices);
            for (int r = 0; r <= rings; ++r) {
                const float polar = engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
                const glm::vec3 n = Ring(azimuth) * std::sin(polar) + glm::vec3(0.0f, std::cos(polar), 0.0f);
                AddVertex(centre + n * radius, n,
                          {static_cast<float>(s + k) / static_cast<float>(slices), 1.0f - static_cast<float>(r) / rings});
            }
        }
        for (int r = 0; r < rings; ++r) {
            const int a = first + r, b = first + r + 1, c = first + rings + 1 + r, d = first + rings + 2 + r;
            // At the top pole a and c coincide, and at the bottom pole b and d do, so the triangle
            // that would have no area is left out there.
            if (r > 0) AddFacingTriangle(a, c, b);
            if (r < rings - 1) AddFacingTriangle(b, c, d);
        }
    }
    color_ = keep;
}

// Turns what has been added so far; shapes added later are not affected. Normals are directions,
// so they turn without the pivot.
void MeshBuilder::RotateY(float degrees, const glm::vec3& pivot) {
    const glm::quat turn = engine::Quaternion::Euler(0.0f, degrees, 0.0f);
    for (glm::vec3& v : vertices_) v = pivot + turn * (v - pivot);
    for (glm::vec3& n : normals_) n = turn * n;
}

std::shared_ptr<engine::Mesh> MeshBuilder::ToMesh(const std::string& name) const {
    auto mesh = engine::Mesh::Create(name);
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(triangles_);
    return mesh;
}

// The one place where single vertices are added, with one push to each array so that their lengths
// stay equal. Returns the new vertex's index.
int MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    colors_.push_back(color_);
    return static_cast<int>(vertices_.size()) - 1;
}

// Compares the side the triangle faces with the sum of its corner normals and swaps two corners if
// they disagree, so callers may list corners in either order. The vertices must already have been
// added.
void MeshBuilder::AddFacingTriangle(int a, int b, int c) {
    const glm::vec3 facing = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    const glm::vec3 wanted = normals_[a] + normals_[b] + normals_[c];
    if (glm::dot(facing, wanted) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
}
