/*
 * Builds tube meshes along splines and checks their layout, when they are rebuilt, and how refused
 * settings are reported. Most tests go through MakeTube, which adds the container and its knots,
 * then the extruder and its settings, and ends with Rebuild. The results are read through Tube,
 * whose indexing takes vertices to be stored ring by ring, with one extra seam vertex in a ring. A
 * setter or knot edit reaches the mesh through another Rebuild, or through a frame of the engine
 * where the test is about automatic rebuilding.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineExtrude.h"
#include "SplineTestSupport.h"

using engine::BezierKnot;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::SplineContainer;
using engine::SplineExtrude;
using engine::TangentMode;

namespace {

// Plain pointers to one built tube. They start null and the accessors follow them unchecked, so a
// Tube is usable only once MakeTube has filled it in and Rebuild has produced a mesh.
struct Tube {
    GameObject* object = nullptr;
    SplineContainer* container = nullptr;
    SplineExtrude* extrude = nullptr;

    const Mesh& mesh() const { return *extrude->mesh(); }
    // The seam vertex is stored twice so that u can be 0 at one copy and 1 at the other: 30 sides
    // take 31 vertices. This reads the current side count, so after SetSides the indices fit the
    // mesh only once it has been rebuilt.
    int perRing() const { return extrude->sides() + 1; }
    // Row by row, without a range check: with 8 sides, ring 2 and side 5 is vertex 2 * 9 + 5 = 23.
    // Side may equal sides(), which picks the seam's second copy.
    glm::vec3 Vertex(int ring, int side) const { return mesh().vertices()[ring * perRing() + side]; }
    // The centre of a ring: the mean of its distinct vertices.
    glm::vec3 RingCentre(int ring) const {
        // The loop stops before the seam's second copy. Counting that point twice would pull the
        // mean toward side 0, by a ninth of the radius on an 8-sided tube.
        glm::vec3 sum(0.0f);
        for (int side = 0; side < extrude->sides(); ++side) sum += Vertex(ring, side);
        return sum / static_cast<float>(extrude->sides());
    }
};

class SplineExtrudeTest : public ::testing::Test {
protected:
    // Knots with zero handles, left alone: straight spans, as a slide is built.
    Tube MakeTube(const std::vector<glm::vec3>& points, float radius, int sides, float segmentsPerUnit = 4.0f) {
        Tube tube;
        tube.object = GameObject::Create("Slide");
        tube.container = tube.object->AddComponent<SplineContainer>();
        // No tangent mode is passed, so the handles stay at zero and the span lengths are just the
        // distances between the points. The ring counts expected below rely on that.
        for (const glm::vec3& p : points) tube.container->spline().Add(BezierKnot(p));
        tube.extrude = tube.object->AddComponent<SplineExtrude>();
        tube.extrude->SetContainer(tube.container);
        tube.extrude->SetRadius(radius);
        tube.extrude->SetSides(sides);
        tube.extrude->SetSegmentsPerUnit(segmentsPerUnit);
        // Built here and now, so a test can read the mesh without running a frame.
        tube.extrude->Rebuild();
        return tube;
    }

    // GoogleTest makes a new fixture for each test, so engine and log capture are built anew each
    // time. Declared first, the engine is also destroyed after the log capture.
    engine::Engine eng;
    LogCapture capturedLog;
};

// Every face must look the way its vertices' normals do, or the renderer
// culls the inside of the tube.
void ExpectWindingMatchesNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product's direction comes from the order of the three indices, so swapping two
        // of them flips the sign of the test below. A triangle without area gives zero and fails
        // as well.
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // The three normals are summed because on a curved wall none of them need match the flat
        // face exactly. ASSERT leaves only this helper on the first bad triangle; the calling test
        // carries on.
        ASSERT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
}

TEST_F(SplineExtrudeTest, BringsItsMeshHolderAndRenderer) {
    GameObject* object = GameObject::Create("Slide");
    // The renderer is there before the extruder, which must then use it and not add a second one;
    // hence the count of exactly one below.
    object->AddComponent<MeshRenderer>();
    auto* extrude = object->AddComponent<SplineExtrude>();
    EXPECT_NE(object->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(object->GetComponents<MeshRenderer>().size(), 1u);

    // A template never wakes; Rebuild adds what is missing.
    GameObject* blueprint = GameObject::CreateTemplate("Blueprint");
    blueprint->AddComponent<SplineContainer>()->spline().Add(BezierKnot({0, 0, 0}));
    blueprint->GetComponent<SplineContainer>()->spline().Add(BezierKnot({0, 0, 3}));
    auto* pending = blueprint->AddComponent<SplineExtrude>();
    // Adding the component to a template creates nothing yet, so the filter found after Rebuild
    // must have come from Rebuild itself.
    EXPECT_EQ(blueprint->GetComponent<MeshFilter>(), nullptr);
    pending->Rebuild();
    ASSERT_NE(blueprint->GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(blueprint->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(blueprint->GetComponent<MeshFilter>()->sharedMesh(), pending->mesh());
    // SetContainer was not called: the extruder found the container on its own object.
    EXPECT_EQ(pending->container(), blueprint->GetComponent<SplineContainer>());
    (void)extrude;
}

TEST_F(SplineExtrudeTest, StraightTubeLayout) {
    const Tube tube = MakeTube({{0, 0, 0}, {0, 0, 10}}, 1.5f, 30, 2.0f);
    const Mesh& mesh = tube.mesh();
    // 10 units at 2 segments per unit make 20 segments, and so 21 rings. That gives 21 * 31 = 651
    // vertices and 20 * 30 * 2 = 1200 triangles, two for each side of each segment.
    ASSERT_EQ(tube.extrude->RingCount(), 21);
    EXPECT_EQ(mesh.vertexCount(), 21 * 31);
    EXPECT_EQ(mesh.triangleCount(), 20 * 30 * 2);
    EXPECT_EQ(tube.object->GetComponent<MeshFilter>()->sharedMesh(), tube.extrude->mesh());

    // v is the distance along the tube divided by its girth, about 9.42 here, so a texture keeps
    // its proportions on the wall. The last ring, at distance 10, has v of about 1.06.
    const float circumference = 2.0f * engine::Mathf::PI * 1.5f;
    for (int ring = 0; ring < 21; ++ring) {
        for (int side = 0; side <= 30; ++side) {
            const int i = ring * 31 + side;
            const glm::vec3 v = mesh.vertices()[i];
            EXPECT_NEAR(std::hypot(v.x, v.y), 1.5f, 1e-4f);
            EXPECT_NEAR(v.z, ring * 0.5f, 1e-4f);
            EXPECT_NEAR(mesh.uv()[i].x, side / 30.0f, 1e-6f);
            EXPECT_NEAR(mesh.uv()[i].y, ring * 0.5f / circumference, 1e-4f);
            // Normals point at the axis, since the tube is seen from within: the vertex at (1.5,
            // 0, z) has the normal (-1, 0, 0).
            ExpectNear(mesh.normals()[i], -glm::vec3(v.x, v.y, 0) / 1.5f, 1e-4f);
        }
        ExpectNear(tube.Vertex(ring, 30), tube.Vertex(ring, 0), 1e-4f);  // the UV seam
    }
    // Along +z with up +y the ring starts on the right (+x) and turns toward up.
    ExpectNear(tube.Vertex(0, 0), glm::vec3(1.5f, 0, 0), 1e-5f);
    // Side 0 alone would not tell which way round the ring runs; side 1 lying above the axis does.
    EXPECT_GT(tube.Vertex(0, 1).y, 0.0f);
    ExpectWindingMatchesNormals(mesh);
}

TEST_F(SplineExtrudeTest, HelixSlideKeepsItsRadiusAndDoesNotTwist) {
    const Helix helix;
    std::vector<glm::vec3> points;
    // The points are joined by straight spans, so the tube follows a fine polyline, whose
    // direction changes only at the knots.
    for (int i = 0; i < helix.points; ++i) points.push_back(helix.Point(i));
    const Tube tube = MakeTube(points, 1.5f, 30);
    const engine::Spline& spline = tube.container->spline();
    const int rings = tube.extrude->RingCount();
    // Rounded up, so that a segment is at most a quarter unit long. The path is about 75.9 units,
    // which gives 304 segments and 305 rings.
    ASSERT_EQ(rings, static_cast<int>(std::ceil(spline.GetLength() * 4.0f)) + 1);
    ASSERT_EQ(tube.mesh().vertexCount(), rings * 31);

    for (int ring = 0; ring < rings; ++ring) {
        SCOPED_TRACE(ring);
        // Divided by rings - 1 so that the first ring sits at t = 0 and the last at exactly t = 1.
        const float t = static_cast<float>(ring) / (rings - 1);
        const glm::vec3 centre = tube.RingCentre(ring);
        ExpectNear(centre, spline.EvaluatePosition(t), 1e-3f);
        const glm::vec3 tangent = spline.EvaluateTangent(t);
        for (int side = 0; side <= 30; ++side) {
            const glm::vec3 offset = tube.Vertex(ring, side) - centre;
            ASSERT_NEAR(glm::length(offset), 1.5f, 1e-3f);
            // Together with the length check this keeps each ring a true circle square to the
            // path, not one sheared at the bends.
            ASSERT_NEAR(glm::dot(offset, tangent), 0.0f, 1e-3f);
        }
        // Ring 0 has no ring before it to compare with.
        if (ring == 0) continue;
        // The seam turns no more than the centre line does: no spin about it.
        const glm::vec3 seam = glm::normalize(tube.Vertex(ring, 0) - centre);
        const glm::vec3 previousSeam = glm::normalize(tube.Vertex(ring - 1, 0) - tube.RingCentre(ring - 1));
        // Rounding can push the dot product of two unit vectors just above 1, where acos returns
        // NaN and the comparison below would fail; hence the clamp.
        const float tangentTurn = std::acos(glm::min(1.0f, glm::dot(tangent, spline.EvaluateTangent(
                                                               static_cast<float>(ring - 1) / (rings - 1)))));
        // Inside a straight span the tangent does not turn at all, so the seam has to hold still
        // there too. The slack covers acos, which magnifies rounding errors near 1.
        EXPECT_LE(std::acos(glm::min(1.0f, glm::dot(seam, previousSeam))), tangentTurn + 1e-3f);
    }
    ExpectWindingMatchesNormals(tube.mesh());
}

TEST_F(SplineExtrudeTest, RebuildFollowsMovedKnots) {
    Tube tube = MakeTube({{0, 0, 0}, {0, 0, 10}}, 1.0f, 8, 1.0f);
    const std::shared_ptr<Mesh> mesh = tube.extrude->mesh();
    const auto version = mesh->version();
    // 10 units at 1 segment per unit: 11 rings of 9 vertices.
    EXPECT_EQ(mesh->vertexCount(), 11 * 9);

    tube.container->spline().SetKnot(1, BezierKnot({0, -20, 0}));
    tube.container->spline().Add(BezierKnot({5, -20, 0}));
    tube.extrude->Rebuild();
    EXPECT_EQ(tube.extrude->mesh(), mesh) << "the same mesh is rebuilt, so its users see the new shape";
    EXPECT_GT(mesh->version(), version);
    // The path now drops 20 units and then runs 5 sideways. Its 25 segments need 26 rings, with
    // ring 20 on the corner and ring 25 at the end.
    EXPECT_EQ(mesh->vertexCount(), 26 * 9);
    ExpectNear(tube.RingCentre(25), glm::vec3(5, -20, 0), 1e-4f);
    ExpectNear(tube.RingCentre(20), glm::vec3(0, -20, 0), 1e-4f);
}

TEST_F(SplineExtrudeTest, RebuildsOnItsOwnWhenTheSplineChanges) {
    Tube tube = MakeTube({{0, 0, 0}, {0, 0, 10}}, 1.0f, 8, 1.0f);
    // One frame first, so that any rebuild due at start-up is over before the version is noted.
    eng.RunFrames(1);
    const auto settled = tube.mesh().version();
    eng.RunFrames(2);
    EXPECT_EQ(tube.mesh().version(), settled) << "an unchanged spline is not rebuilt every frame";

    tube.container->spline().Add(BezierKnot({0, 0, 20}));
    eng.RunFrames(1);
    // The path has grown to 20 units, so 21 rings show that the frame rebuilt the tube without a
    // call to Rebuild.
    EXPECT_EQ(tube.mesh().vertexCount(), 21 * 9);

    tube.extrude->SetRebuildOnSplineChange(false);
    tube.container->spline().Add(BezierKnot({0, 0, 30}));
    eng.RunFrames(1);
    // A rebuild would have given 31 rings for the 30 units; the old count shows that the switch
    // held it back.
    EXPECT_EQ(tube.mesh().vertexCount(), 21 * 9);
}

TEST_F(SplineExtrudeTest, ClosedLoopMeetsItself) {
    std::vector<glm::vec3> loop;
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * engine::Mathf::PI * i / 8.0f;
        // The height rises and falls three times per lap. On a loop that is not flat, a frame
        // carried along the path need not come back to the roll it started with, which makes the
        // seam a real test.
        loop.emplace_back(6.0f * std::cos(a), 1.5f * std::sin(3.0f * a), 6.0f * std::sin(a));
    }
    Tube tube = MakeTube(loop, 0.8f, 12);
    tube.container->spline().SetTangentMode(TangentMode::AutoSmooth);
    tube.container->spline().SetClosed(true);
    // MakeTube has already built the open, straight-sided version, so the new tangent mode and the
    // closing need a second build.
    tube.extrude->Rebuild();
    const int last = tube.extrude->RingCount() - 1;
    // Comparing side by side checks the roll as well as the place: a last ring turned by one side
    // would have the right centre and still fail.
    for (int side = 0; side <= 12; ++side) ExpectNear(tube.Vertex(last, side), tube.Vertex(0, side), 1e-3f);
}

TEST_F(SplineExtrudeTest, RangeAndCaps) {
    Tube tube = MakeTube({{0, 0, 0}, {0, 0, 10}}, 1.0f, 6, 2.0f);
    // The range is in fractions of the length: 0.25 to 0.75 of 10 units leaves 5 units, and 2
    // segments per unit make 11 rings.
    tube.extrude->SetRange({0.25f, 0.75f});
    tube.extrude->SetCapped(true);
    tube.extrude->Rebuild();
    const int rings = tube.extrude->RingCount();
    ASSERT_EQ(rings, 11);
    const Mesh& mesh = tube.mesh();
    // A cap has vertices of its own, a centre and a rim of 7, because its normals differ from the
    // wall's. That makes 77 + 16 = 93 vertices, and 120 + 12 = 132 triangles.
    EXPECT_EQ(mesh.vertexCount(), rings * 7 + 2 * (1 + 7));
    EXPECT_EQ(mesh.triangleCount(), (rings - 1) * 6 * 2 + 2 * 6);
    EXPECT_NEAR(tube.RingCentre(0).z, 2.5f, 1e-4f);
    EXPECT_NEAR(tube.RingCentre(rings - 1).z, 7.5f, 1e-4f);
    // The caps face into the tube.
    ExpectNear(mesh.normals()[rings * 7], glm::vec3(0, 0, 1), 1e-5f);
    // The caps follow the wall's vertices, 8 apiece, so the second one starts at rings * 7 + 8.
    ExpectNear(mesh.normals()[rings * 7 + 8], glm::vec3(0, 0, -1), 1e-5f);
    ExpectWindingMatchesNormals(mesh);
}

TEST_F(SplineExtrudeTest, ContainerOnAnotherObjectIsMappedIntoTheTubesSpace) {
    GameObject* path = GameObject::Create("Path");
    path->transform()->SetPosition({0, 5, 0});
    auto* container = path->AddComponent<SplineContainer>();
    container->spline().Add(BezierKnot({0, 0, 0}));
    container->spline().Add(BezierKnot({0, 0, 4}));
    GameObject* tubeObject = GameObject::Create("Tube");
    tubeObject->transform()->SetPosition({3, 0, 0});
    auto* extrude = tubeObject->AddComponent<SplineExtrude>();
    extrude->SetContainer(container);
    extrude->Rebuild();
    glm::vec3 sum(0.0f);
    // The first sides() vertices are ring 0 without its seam copy. They are local to the tube
    // object: the knot at world (0, 5, 0) should be found at (-3, 5, 0), and TransformPoint brings
    // it back.
    for (int side = 0; side < extrude->sides(); ++side) sum += extrude->mesh()->vertices()[side];
    ExpectNear(tubeObject->transform()->TransformPoint(sum / static_cast<float>(extrude->sides())),
               container->EvaluatePosition(0.0f), 1e-4f);
}

TEST_F(SplineExtrudeTest, InstantiatedCopyBuildsItsOwnMesh) {
    Tube tube = MakeTube({{0, 0, 0}, {0, 0, 4}}, 1.0f, 8);
    GameObject* copy = engine::Instantiate(tube.object);
    auto* copyExtrude = copy->GetComponent<SplineExtrude>();
    // The copied reference must lead to the copy's own container, or editing one slide would
    // reshape the other.
    EXPECT_EQ(copyExtrude->container(), copy->GetComponent<SplineContainer>());
    copy->GetComponent<SplineContainer>()->spline().Add(BezierKnot({0, 0, 8}));
    copyExtrude->Rebuild();
    EXPECT_NE(copyExtrude->mesh(), tube.extrude->mesh());
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), copyExtrude->mesh());
    // The original keeps the 17 rings of its 4 units, although the copy's path is now 8 units
    // long.
    EXPECT_EQ(tube.mesh().vertexCount(), 17 * 9);
}

TEST_F(SplineExtrudeTest, BadSettingsAreRefusedWithAnError) {
    Tube tube = MakeTube({{0, 0, 0}, {0, 0, 4}}, 1.0f, 8);
    // Each of these four calls is refused on its own: it logs one error and leaves the earlier
    // value in place. The count of exactly 4 below depends on nothing else having logged an error.
    tube.extrude->SetSides(2);
    tube.extrude->SetRadius(0.0f);
    tube.extrude->SetSegmentsPerUnit(-1.0f);
    tube.extrude->SetRange({0.6f, 0.4f});
    EXPECT_EQ(tube.extrude->sides(), 8);
    EXPECT_EQ(tube.extrude->radius(), 1.0f);
    EXPECT_EQ(tube.extrude->segmentsPerUnit(), 4.0f);
    EXPECT_EQ(tube.extrude->range(), glm::vec2(0, 1));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(engine::Debug::Contains("2 sides are too few", engine::LogLevel::Error));

    // With no container set and none on its object, Rebuild logs an error and leaves the mesh
    // null.
    auto* orphan = GameObject::Create("Orphan")->AddComponent<SplineExtrude>();
    orphan->Rebuild();
    EXPECT_TRUE(engine::Debug::Contains("no spline container to extrude", engine::LogLevel::Error));
    EXPECT_EQ(orphan->mesh(), nullptr);

    // One knot is left, which gives no length to sweep. That is a warning, not an error, and the
    // existing mesh is emptied but stays shared with the filter.
    tube.container->spline().RemoveAt(1);
    tube.extrude->Rebuild();
    EXPECT_TRUE(engine::Debug::Contains("the tube is empty", engine::LogLevel::Warning));
    EXPECT_EQ(tube.mesh().vertexCount(), 0);
    EXPECT_EQ(tube.object->GetComponent<MeshFilter>()->sharedMesh(), tube.extrude->mesh());
}

}  // namespace
