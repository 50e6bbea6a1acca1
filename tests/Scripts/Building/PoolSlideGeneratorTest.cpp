/*
 * Drives the slide generator from path to mesh: points come from a straight line, a spiral or a
 * curve through markers, and a ring of vertices is then set around each point and joined to the
 * next ring. Since every point gives one ring, the tests read point counts and centres back from
 * the vertex list. The access class reaches the single stages, while GenerateSlide runs them
 * together and returns the finished object.
 */
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/PeripheryTest.h"
#include "Scripts/Building/PoolSlideGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

// Opens the private path and tube operations to the tests.
class PoolSlideGeneratorTestAccess {
public:
    explicit PoolSlideGeneratorTestAccess(PoolSlideGenerator& g) : g(g) {}
    engine::GameObject* GenerateSlide(const SlidePath& s) { return g.GenerateSlide(s); }
    std::vector<glm::vec3> Sample(const std::vector<engine::Ref<engine::Transform>>& m, int r) {
        return g.SampleBezierCurve(m, r);
    }
    std::vector<glm::vec3> Line(glm::vec3 s, glm::vec3 d, float l, float step) {
        return PoolSlideGenerator::GenerateStraightLine(s, d, l, step);
    }
    std::shared_ptr<engine::Mesh> Tube(const std::vector<glm::vec3>& p) { return g.GenerateTubeMeshFromPoints(p); }

private:
    PoolSlideGenerator& g;
};

class PoolSlideGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component belongs to the game object it was added to, so the fixture keeps a plain
        // pointer and does not delete it.
        tool = engine::GameObject::Create("Slides")->AddComponent<PoolSlideGenerator>();
        access = std::make_unique<PoolSlideGeneratorTestAccess>(*tool);
    }

    std::vector<engine::Ref<engine::Transform>> Markers(std::initializer_list<glm::vec3> positions) {
        std::vector<engine::Ref<engine::Transform>> markers;
        for (const glm::vec3& p : positions) {
            engine::Transform* t = engine::GameObject::Create("Marker")->transform();
            t->SetPosition(p);
            markers.emplace_back(t);
        }
        return markers;
    }

    static std::shared_ptr<engine::Mesh> MeshOf(engine::GameObject* object) {
        return object->GetComponent<engine::MeshFilter>()->sharedMesh();
    }

    // Declared first so that it exists before SetUp creates game objects and is destroyed after
    // the other members.
    engine::Engine eng;
    PoolSlideGenerator* tool = nullptr;
    std::unique_ptr<PoolSlideGeneratorTestAccess> access;
    LogCapture capturedLog;
};

TEST_F(PoolSlideGeneratorTest, DefaultPathIsStraightSpiralStraight) {
    SlidePath path;
    engine::GameObject* slide = access->GenerateSlide(path);
    EXPECT_EQ(slide->name(), "Slide");
    ASSERT_NE(slide->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    const auto mesh = MeshOf(slide);
    // 72 path points with 12 vertices each make 864 vertices.
    EXPECT_EQ(mesh->vertexCount(), 72 * 12);
    // 72 rings leave 71 gaps, each with 12 sides of two triangles: 71 * 12 * 6 = 5112 indices.
    EXPECT_EQ(mesh->triangles().size(), 5112u);
    // The ring of point 21 (the first spiral point) is centred on (3, 10, 0).
    glm::vec3 centre(0.0f);
    // The vertices of a ring lie evenly around its path point, so their mean gives that point
    // back. Ring n starts at vertex n * 12.
    for (int s = 0; s < 12; ++s) centre += mesh->vertices()[21 * 12 + s];
    EXPECT_VEC3_NEAR(centre / 12.0f, glm::vec3(3, 10, 0), 1e-4f);
    glm::vec3 last(0.0f);
    for (int s = 0; s < 12; ++s) last += mesh->vertices()[71 * 12 + s];
    EXPECT_VEC3_NEAR(last / 12.0f, glm::vec3(0.776f, 0.75f, 2.898f), 2e-3f);
}

TEST_F(PoolSlideGeneratorTest, StraightLineStepsAndPlainCurves) {
    // The direction (0, 0, 5) is normalised: the line ends at z = 2, its length, and not at 10.
    // Both ends are included, hence 2 / 0.1 + 1 = 21 points.
    const auto line = access->Line({0, 0, 0}, {0, 0, 5}, 2.0f, 0.1f);
    ASSERT_EQ(line.size(), 21u);
    EXPECT_VEC3_NEAR(line.back(), glm::vec3(0, 0, 2), 1e-5f);

    SlidePath plain;
    plain.useSpiral = false;
    plain.controlPoints = Markers({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const auto curve = access->Sample(plain.controlPoints, 20);
    // Four markers make three segments of 20 samples. Each segment begins exactly on its marker,
    // so markers 0, 1 and 2 are at indices 0, 20 and 40.
    ASSERT_EQ(curve.size(), 60u);
    EXPECT_VEC3_NEAR(curve[0], glm::vec3(0, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(curve[20], glm::vec3(10, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(curve[40], glm::vec3(10, 0, 10), 1e-5f);
    // A segment leaves out its own end, and no further segment follows to supply the last marker,
    // so the curve stops short of it.
    EXPECT_GT(glm::distance(curve.back(), glm::vec3(0, 0, 10)), 0.1f);
    EXPECT_EQ(MeshOf(access->GenerateSlide(plain))->vertexCount(), 60 * 12);

    // Samples within 0.001 of the last one kept are dropped.
    EXPECT_EQ(access->Sample(Markers({{1, 1, 1}, {1, 1, 1}}), 10).size(), 1u);
    EXPECT_TRUE(access->Sample(plain.controlPoints, 0).empty());

    // One marker has no segment to sample. The slide object is still created, but its mesh has no
    // vertices.
    plain.controlPoints = Markers({{1, 2, 3}});
    EXPECT_EQ(MeshOf(access->GenerateSlide(plain))->vertexCount(), 0);
}

TEST_F(PoolSlideGeneratorTest, TubeRingsStayWellFormedOnVerticalAndRepeatedPoints) {
    tool->radialSegments = 4;
    tool->slideRadius = 2.0f;
    // Along +z the ring starts on +x and turns toward +y.
    const auto flat = access->Tube({{0, 0, 0}, {0, 0, 1}});
    // The mesh order is part of the contract here: ring 0 is vertices 0 to 3 and ring 1 is 4 to 7.
    EXPECT_VEC3_NEAR(flat->vertices()[0], glm::vec3(2, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(flat->vertices()[1], glm::vec3(0, 2, 0), 1e-5f);
    // Side i gives the triangles (i, i+4, i+1) and (i+1, i+4, i+5). The last side wraps round to
    // the first vertex of each ring, which gives 3, 7, 0 and 0, 7, 4.
    EXPECT_EQ(flat->triangles(), (std::vector<int>{0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7,
                                                   3, 7, 0, 0, 7, 4}));
    // A repeated point is oriented as if the path ran along +z.
    const auto repeated = access->Tube({{5, 5, 5}, {5, 5, 5}, {5, 5, 9}});
    // The first two points coincide and give no direction. The fallback puts the first vertex one
    // radius along +x: 5 + 2 = 7.
    EXPECT_VEC3_NEAR(repeated->vertices()[0], glm::vec3(7, 5, 5), 1e-5f);
    // Straight down uses +z as the reference: the ring lies in the horizontal plane.
    const auto down = access->Tube({{0, 10, 0}, {0, 0, 0}});
    // The usual up reference is parallel to this path. Checking the horizontal distance of every
    // vertex shows that no ring has collapsed or tilted.
    for (const glm::vec3& v : down->vertices()) EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 2.0f, 1e-4f);
    // A single point has no neighbour to be joined to, so the result is an empty mesh and not a
    // null one.
    EXPECT_EQ(access->Tube({{0, 0, 0}})->vertexCount(), 0);
}

TEST_F(PoolSlideGeneratorTest, ExportCommandDoesNothing) {
    // The result only tells whether the command name is known: the export name gives true, the
    // other one false, and neither writes to the log.
    EXPECT_TRUE(tool->RunCommand("Generate & Export All Slides"));
    EXPECT_FALSE(tool->RunCommand("Generate All"));
    EXPECT_TRUE(engine::Debug::Entries().empty());
}
