/*
 * Checks the mesh class on small hand-made geometry: derived data such as normals and bounds, the
 * version counter, the refusal of bad input, copying and the winding of the built-in primitives.
 * Most tests start from the same four-vertex square and change it through the setters. Refused
 * changes are recognised by one logged error together with an unchanged version and unchanged
 * data. Setter order matters throughout, since triangles and attributes are checked against the
 * current vertices.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshPrimitives.h"

namespace {

using engine::Debug;
using engine::LogLevel;
using engine::Mesh;

void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MeshTest : public ::testing::Test {
protected:
    // A unit square on the ground, wound clockwise seen from above.
    static std::shared_ptr<Mesh> GroundSquare() {
        auto mesh = Mesh::Create("Square");
        // The first triangle gives cross(v1 - v0, v2 - v0) = cross((0,0,1), (1,0,1)) = (0,1,0), so
        // this winding faces up.
        mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
    LogCapture capturedLog;
};

TEST_F(MeshTest, NormalsPointOutOfClockwiseFrontFaces) {
    auto mesh = GroundSquare();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (const glm::vec3& n : mesh->normals()) ExpectVec3Near(n, {0, 1, 0});

    mesh->SetTriangles({0, 2, 1, 0, 3, 2});  // counter-clockwise from above: faces down
    mesh->RecalculateNormals();
    for (const glm::vec3& n : mesh->normals()) ExpectVec3Near(n, {0, -1, 0});
}

TEST_F(MeshTest, SharedVertexNormalIsTheAreaWeightedMeanAndLooseVerticesPointUp) {
    // Vertex 0 is shared by a large face lying flat (normal +y) and a small
    // one standing upright (normal -z); the large one pulls harder.
    auto mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    mesh->SetTriangles({0, 1, 2, 0, 3, 4});
    mesh->RecalculateNormals();
    // The unnormalised cross products are (0,16,0) and (0,0,-1), each twice its triangle's area in
    // length. Their sum points to about (0, 0.998, -0.062). Averaging unit normals instead would
    // tilt the result to 45 degrees.
    const glm::vec3 expected = glm::normalize(glm::vec3(0, 16, 0) + glm::vec3(0, 0, -1));
    ExpectVec3Near(mesh->normals()[0], expected);
    ExpectVec3Near(mesh->normals()[1], {0, 1, 0});
    ExpectVec3Near(mesh->normals()[3], {0, 0, -1});
    // No triangle uses vertex 5, so there is no sum to normalise and it gets the upward default.
    ExpectVec3Near(mesh->normals()[5], {0, 1, 0});
}

TEST_F(MeshTest, BoundsFollowTheVerticesAndClear) {
    auto mesh = Mesh::Create();
    mesh->SetVertices({{-1, 2, 3}, {4, -2, 5}, {0, 0, -1}});
    ExpectVec3Near(mesh->bounds().min(), {-1, -2, -1});
    ExpectVec3Near(mesh->bounds().max(), {4, 2, 5});
    ExpectVec3Near(mesh->bounds().center, {1.5f, 0, 2});
    ExpectVec3Near(mesh->bounds().size(), {5, 4, 6});

    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->triangleCount(), 0);
    // An empty mesh has bounds of size zero, not the extent of its former vertices.
    ExpectVec3Near(mesh->bounds().size(), {0, 0, 0});
}

TEST_F(MeshTest, EveryChangeBumpsTheVersion) {
    // The order counts, as the changes run one after another on the same mesh: the attribute and
    // triangle setters need the four vertices, so clearing comes last. The first entry sets the
    // positions the square already has, so equal data counts as a change too.
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> changes = {
        {"vertices", [](Mesh& m) { m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}); }},
        {"uv", [](Mesh& m) { m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}}); }},
        {"normals", [](Mesh& m) { m.SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 1, 0))); }},
        {"colors", [](Mesh& m) { m.SetColors(std::vector<glm::vec4>(4, glm::vec4(1.0f))); }},
        {"triangles", [](Mesh& m) { m.SetTriangles({0, 1, 2}); }},
        {"recalculated normals", [](Mesh& m) { m.RecalculateNormals(); }},
        {"clear", [](Mesh& m) { m.Clear(); }},
    };
    auto mesh = GroundSquare();
    for (const auto& [what, change] : changes) {
        const auto before = mesh->version();
        change(*mesh);
        EXPECT_GT(mesh->version(), before) << what;
    }
}

TEST_F(MeshTest, BadGeometryIsRefusedWithAnErrorAndLeavesTheMeshAsItWas) {
    // Each entry breaks one rule against a square with four vertices and indices 0 to 3. Index 4
    // is thus the first one out of range, and two vertices are too few because the triangles still
    // use 2 and 3.
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> refused = {
        {"a triangle list that is not whole triangles", [](Mesh& m) { m.SetTriangles({0, 1}); }},
        {"an index past the vertices", [](Mesh& m) { m.SetTriangles({0, 1, 4}); }},
        {"a negative index", [](Mesh& m) { m.SetTriangles({0, -1, 2}); }},
        {"too few UVs", [](Mesh& m) { m.SetUV({{0, 0}}); }},
        {"too many normals", [](Mesh& m) { m.SetNormals(std::vector<glm::vec3>(5)); }},
        {"too few colours", [](Mesh& m) { m.SetColors(std::vector<glm::vec4>(3)); }},
        {"fewer vertices than the triangles use", [](Mesh& m) { m.SetVertices({{0, 0, 0}, {1, 0, 0}}); }},
    };
    for (const auto& [what, change] : refused) {
        // A fresh square for each case keeps one refused change from affecting the next.
        auto mesh = GroundSquare();
        const auto version = mesh->version();
        // Emptied after the square is built, so the count of one belongs to the change under test.
        Debug::Clear();
        change(*mesh);
        EXPECT_EQ(Debug::Count(LogLevel::Error), 1) << what;
        EXPECT_EQ(mesh->version(), version) << what;
        EXPECT_EQ(mesh->vertexCount(), 4) << what;
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3})) << what;
    }
}

TEST_F(MeshTest, NewVertexCountDropsAttributesOfTheOldCount) {
    auto mesh = GroundSquare();
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The triangles have to go first: they use index 3, and with them in place a list of three
    // vertices would be refused.
    mesh->SetTriangles({});
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Four UVs can't match three vertices. They are dropped without an error, since the caller did
    // nothing wrong.
    EXPECT_TRUE(mesh->uv().empty());
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(MeshTest, ACopyIsANewMeshWithTheSameGeometry) {
    auto mesh = GroundSquare();
    const Mesh copy(*mesh);
    // The id tells mesh objects apart, so a copy must not share it even though name and geometry
    // are equal.
    EXPECT_NE(copy.id(), mesh->id());
    EXPECT_EQ(copy.vertices(), mesh->vertices());
    EXPECT_EQ(copy.triangles(), mesh->triangles());
    EXPECT_EQ(copy.name(), "Square");
}

// Every triangle of a primitive must face the way its normals say, or it is
// culled from the outside.
TEST_F(MeshTest, PrimitivesWindClockwiseSeenFromOutside) {
    const std::vector<std::shared_ptr<Mesh>> primitives = {
        engine::MeshPrimitives::Cube({2, 1, 3}), engine::MeshPrimitives::Plane(2, 4),
        engine::MeshPrimitives::Sphere(1.5f, 8, 12)};
    for (const auto& mesh : primitives) {
        SCOPED_TRACE(mesh->name());
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product's direction follows the winding, so a positive dot product means
            // that the face and the normal of its first corner lie on the same side. Its length
            // doesn't matter here and is not normalised.
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // A triangle with almost no area has no dependable direction to compare.
            if (glm::length(face) < 1e-6f) continue;  // the sphere's pole slivers
            EXPECT_GT(glm::dot(face, mesh->normals()[t[i]]), 0.0f) << "triangle " << i / 3;
        }
    }
    // Six sides of two triangles each.
    EXPECT_EQ(engine::MeshPrimitives::Cube()->triangleCount(), 12);
    // The argument is the full edge length on each axis, not half of it.
    ExpectVec3Near(engine::MeshPrimitives::Cube({2, 1, 3})->bounds().size(), {2, 1, 3});
}

}  // namespace
