/*
 * Builds slides from lists of points and checks the finished object: spline, tube mesh, collider,
 * start trigger, end markers and material. It also covers the loading of slide materials and the
 * map builder's use of both. The tests share process-wide state, namely SliderBuilder's static
 * material list and flag, the resource root, the random generator and the log, so the fixture
 * resets the first three around each test. Where random draws matter, a test seeds the generator,
 * makes the expected draws itself, seeds again with the same value and only then runs the builder.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "Scripts/Building/SlideMaterialLibrary.h"
#include "Scripts/Building/Slider.h"
#include "Scripts/Building/SliderBuilder.h"
#include "Scripts/Building/SliderColliderFixer.h"
#include "Scripts/Building/SliderTrigger.h"
#include "engine/geometry/Mesh.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineExtrude.h"
#include "Support/TempFolder.h"

using engine::Debug;
using engine::LogLevel;

namespace {

// Fields other than the name and the points keep the SlideData defaults. The tests that measure
// the tube at 1.2 without setting a radius rely on this.
std::shared_ptr<SlideData> MakeSlide(std::vector<glm::vec3> points, const std::string& name = "Test") {
    auto slide = std::make_shared<SlideData>();
    slide->slideName = name;
    slide->points = std::move(points);
    return slide;
}

// Names come in sibling order, so comparing the result with a list checks the order of the
// children as well as their presence.
std::vector<std::string> ChildNames(const engine::GameObject& go) {
    std::vector<std::string> names;
    for (int i = 0; i < go.transform()->childCount(); ++i) names.push_back(go.transform()->GetChild(i)->gameObject()->name());
    return names;
}

// Projects p onto the line through a and b and clamps the parameter, so a point past an end is
// measured to that end. For a = (0,0,0), b = (0,0,5) and p = (0,1,7), t = 35/25 = 1.4 becomes 1
// and the distance is sqrt(1 + 4), about 2.24. The two ends must differ, since the squared length
// of ab is the divisor.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// Loads of the slide materials are once per process; each test starts as
// a fresh process would.
class SliderTest : public BuilderTest {
protected:
    SliderTest() { ForgetMaterials(); }
    // The statics and the resource root outlive the fixture. Some tests point the root at a
    // TempFolder that exists only within their own body, so it is set again here before another
    // test runs.
    ~SliderTest() override {
        ForgetMaterials();
        engine::Resources::SetRoot("");
    }
    // List and flag have to be reset together: with the flag still set, Init would do nothing and
    // leave the emptied list empty.
    static void ForgetMaterials() {
        SliderBuilder::materials.clear();
        SliderBuilder::initialized = false;
    }
    // Puts plain named materials in place of the loaded ones. The flag is set so that a later Init
    // keeps them instead of reading the folder; a count of 0 gives a list that is empty yet counts
    // as loaded.
    static void UseMaterials(int count) {
        SliderBuilder::materials.clear();
        for (int i = 0; i < count; ++i)
            SliderBuilder::materials.push_back(engine::Material::Create("Standard", fmt::format("M{}", i)));
        SliderBuilder::initialized = true;
    }
};

}  // namespace

TEST_F(SliderTest, TwoPointSlideGetsTubeColliderTriggerAndMarkers) {
    const glm::vec3 first(3.0f, 6.0f, 9.0f), last(3.0f, 2.0f, 21.0f);
    auto data = MakeSlide({first, last}, "LoopRampSlide_42");
    // Differs from the 1.2 that other tests get by default, so the check on the tube's radius
    // shows that the record's value was passed on.
    data->radius = 1.5f;
    data->sides = 30;
    engine::GameObject* slide = SliderBuilder::CreateSlider(data, root->transform());

    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->name(), "WaterSlider_LoopRampSlide_42");
    EXPECT_EQ(slide->transform()->parent(), root->transform());
    // The slide object itself stays at the origin and its parts carry the positions, which is why
    // the points can be compared directly below.
    EXPECT_EQ(slide->transform()->position(), glm::vec3(0.0f));
    EXPECT_EQ(ChildNames(*slide), (std::vector<std::string>{"StartTrigger", "StartPoint", "EndPoint"}));

    auto* container = slide->GetComponent<engine::SplineContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->spline().Count(), 2);
    // A zero tangent at the knot goes with a straight span. At 0.5 a cubic Bezier with zero
    // tangents weighs each end by 1/8 + 3/8, so the expected middle is (3, 4, 15).
    EXPECT_EQ(container->spline().GetKnot(0).tangentOut, glm::vec3(0.0f));
    const glm::vec3 middle = container->EvaluatePosition(0.5f);
    EXPECT_NEAR(glm::length(middle - (first + last) * 0.5f), 0.0f, 1e-3f);

    auto* tube = slide->GetComponent<engine::SplineExtrude>();
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->radius(), 1.5f);
    EXPECT_EQ(tube->sides(), 30);
    EXPECT_FALSE(tube->capped());
    auto* filter = slide->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->sharedMesh());
    EXPECT_GT(filter->sharedMesh()->triangleCount(), 0);  // a mesh right after creation
    EXPECT_NE(slide->GetComponent<engine::MeshRenderer>(), nullptr);
    // GetComponent would succeed even with a duplicate on the object, so the number of renderers,
    // and of colliders below, is checked separately.
    EXPECT_EQ(slide->GetComponents<engine::MeshRenderer>().size(), 1u);
    auto* collider = slide->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    // Compares the mesh handles, not their contents: collider and filter must share one mesh.
    EXPECT_EQ(collider->sharedMesh(), filter->sharedMesh());
    EXPECT_EQ(slide->GetComponents<engine::MeshCollider>().size(), 1u);
    EXPECT_NE(slide->GetComponent<SliderColliderFixer>(), nullptr);

    auto* slider = slide->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->slideData, data);
    engine::Transform* trigger = slide->transform()->Find("StartTrigger");
    // The trigger stands one unit above the first point, at (3, 7, 9). The box centre has to take
    // that unit back, as checked below, so the 3-unit box reaches from y = 4.5 to y = 7.5 around
    // the point at y = 6.
    EXPECT_EQ(trigger->position(), first + glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(slider->entryPoint.get(), trigger);
    EXPECT_EQ(slide->transform()->Find("StartPoint")->position(), first);
    EXPECT_EQ(slider->exitPoint.get(), slide->transform()->Find("EndPoint"));
    EXPECT_EQ(slider->exitPoint->position(), last);

    auto* box = trigger->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), glm::vec3(3.0f));
    EXPECT_EQ(trigger->TransformPoint(box->center()), first);  // the box is centred on the first point
    EXPECT_EQ(trigger->gameObject()->GetComponent<SliderTrigger>()->slider, engine::Ref<Slider>(slider));
}

TEST_F(SliderTest, TubeFollowsStraightSpansWithItsRadius) {
    const std::vector<glm::vec3> points = {{0, 6, 0}, {0, 4, 9}, {9, 2, 9}};  // a right-angled bend
    auto data = MakeSlide(points);
    data->sides = 12;
    engine::GameObject* slide = SliderBuilder::CreateSlider(data, nullptr);
    const auto& mesh = slide->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_GT(mesh->vertexCount(), 0);
    // The slide has no parent and stays at the origin, so mesh vertices can be compared with world
    // points without a transform.
    for (const glm::vec3& v : mesh->vertices()) {
        // Rings near the corner turn from one direction to the other and need not lie one radius
        // from either span. Everything within two radii, 2.4 units, of the corner is left out.
        if (glm::length(v - points[1]) < 2.0f * 1.2f) continue;  // the rings at the bend itself
        // A vertex belongs to one span only, so the nearer of the two gives its distance from the
        // centre line.
        const float d = std::min(DistanceToSegment(v, points[0], points[1]), DistanceToSegment(v, points[1], points[2]));
        ASSERT_NEAR(d, 1.2f, 0.02f);
    }
}

TEST_F(SliderTest, RecordsWithFewerThanTwoPointsAreRejectedWithoutADraw) {
    UseMaterials(3);
    // The three ways to fall short of two points: no record at all, an empty list and a single
    // point.
    const std::vector<std::shared_ptr<SlideData>> rejected = {nullptr, MakeSlide({}), MakeSlide({{1, 2, 3}})};
    for (const auto& data : rejected) {
        // Without clearing the log, the warning from the first record would satisfy the check for
        // the later ones.
        Debug::Clear();
        engine::Random::InitState(8);
        const float next = engine::Random::Value();
        engine::Random::InitState(8);
        EXPECT_EQ(SliderBuilder::CreateSlider(data, root->transform()), nullptr);
        EXPECT_TRUE(Debug::Contains("SlideData is invalid", LogLevel::Warning));
        // After the second seeding the first value must still be the one drawn before, which shows
        // that a rejected record used up no random number.
        EXPECT_EQ(engine::Random::Value(), next);
    }
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(SliderTest, UnnamedSlideIsCalledByThePrefixAlone) {
    auto data = MakeSlide({{0, 0, 0}, {0, 0, 5}}, "");
    EXPECT_EQ(SliderBuilder::CreateSlider(data, nullptr)->name(), "WaterSlider_");
}

TEST_F(SliderTest, EachSlideDrawsOneOfTheLoadedMaterialsWhateverItsIndex) {
    UseMaterials(3);
    auto data = MakeSlide({{0, 0, 0}, {0, 0, 5}});
    // A fixed index against changing seeds: the material has to follow the draw, not this field.
    data->materialIndex = 2;
    for (int seed = 0; seed < 6; ++seed) {
        engine::Random::InitState(seed);
        // The upper bound is exclusive, so the pick is 0, 1 or 2 and always a valid index into the
        // three materials.
        const int pick = engine::Random::Range(0, 3);
        const float next = engine::Random::Value();
        engine::Random::InitState(seed);
        engine::GameObject* slide = SliderBuilder::CreateSlider(data, nullptr);
        EXPECT_EQ(slide->GetComponent<engine::MeshRenderer>()->sharedMaterial(), SliderBuilder::materials[pick]);
        // Matching the value that follows the pick proves that exactly one number was drawn for
        // the slide.
        EXPECT_EQ(engine::Random::Value(), next);
    }
}

TEST_F(SliderTest, WithoutMaterialsTheTubeKeepsTheDefaultAndNothingIsDrawn) {
    UseMaterials(0);
    engine::Random::InitState(4);
    const float next = engine::Random::Value();
    engine::Random::InitState(4);
    engine::GameObject* slide = SliderBuilder::CreateSlider(MakeSlide({{0, 0, 0}, {0, 0, 5}}), nullptr);
    // With an empty list there is nothing to choose from, so the renderer's material stays null
    // and the generator is left untouched.
    EXPECT_EQ(slide->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    EXPECT_EQ(engine::Random::Value(), next);
}

TEST_F(SliderTest, SlideUnderAMovedScaledRootStaysAtItsWorldPoints) {
    // Move, turn and scale are all set to non-trivial values, so a slide that took its points as
    // local to the root would miss them clearly.
    root->transform()->SetPosition({50.0f, -4.0f, 3.0f});
    root->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    root->transform()->SetLocalScale(glm::vec3(2.0f));
    const glm::vec3 first(3.0f, 6.0f, 9.0f), last(12.0f, 0.0f, 9.0f);
    engine::GameObject* slide = SliderBuilder::CreateSlider(MakeSlide({first, last}), root->transform());
    // Going through a rotated and scaled parent brings rounding, so positions are compared within
    // a tolerance instead of exactly.
    auto near = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; };
    EXPECT_TRUE(near(slide->GetComponent<engine::SplineContainer>()->EvaluatePosition(0.0f), first));
    EXPECT_TRUE(near(slide->GetComponent<engine::SplineContainer>()->EvaluatePosition(1.0f), last));
    EXPECT_TRUE(near(slide->GetComponent<Slider>()->entryPoint->position(), first + glm::vec3(0, 1, 0)));
    EXPECT_TRUE(near(slide->GetComponent<Slider>()->exitPoint->position(), last));
    // Vertices are in the slide's own space and must be taken to world space first. The distance
    // of 1.2 then also shows that the root's scale of 2 does not widen the tube to 2.4.
    const glm::vec3 worldVertex =
        slide->transform()->TransformPoint(slide->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices()[0]);
    EXPECT_NEAR(DistanceToSegment(worldVertex, first, last), 1.2f, 0.02f);
}

TEST_F(SliderTest, ColliderMeshIsSetAgainOneFrameAfterStart) {
    engine::GameObject* slide = SliderBuilder::CreateSlider(MakeSlide({{0, 0, 0}, {0, 0, 5}}), nullptr);
    auto* collider = slide->GetComponent<engine::MeshCollider>();
    const auto tubeMesh = slide->GetComponent<engine::MeshFilter>()->sharedMesh();
    // The collider already holds the tube's mesh after creation, so setting it again would go
    // unnoticed. A different mesh makes the moment of the change visible.
    const auto stand_in = engine::Mesh::Create("stand-in");
    collider->SetSharedMesh(stand_in);

    eng.Step(0.02f);  // the slide's first frame: it starts
    EXPECT_EQ(collider->sharedMesh(), stand_in);
    eng.Step(0.02f);
    EXPECT_EQ(collider->sharedMesh(), tubeMesh);
    // Swapping the mesh once more and letting three frames pass shows that the fixer acts a single
    // time and does not keep overriding the collider.
    collider->SetSharedMesh(stand_in);
    eng.RunFrames(3);
    EXPECT_EQ(collider->sharedMesh(), stand_in);  // once only
    EXPECT_FALSE(Debug::Contains("SliderColliderFixer", LogLevel::Warning));
}

TEST_F(SliderTest, ColliderFixerReportsAMissingMesh) {
    engine::GameObject* slide = SliderBuilder::CreateSlider(MakeSlide({{0, 0, 0}, {0, 0, 5}}), nullptr);
    // Rebuilding is switched off so that the extrude does not hand the filter a new mesh before
    // the fixer looks for one.
    slide->GetComponent<engine::SplineExtrude>()->SetRebuildOnSplineChange(false);
    slide->GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    // Two frames are needed: the fixer starts in the first and looks at the mesh in the second.
    eng.RunFrames(2);
    EXPECT_TRUE(Debug::Contains("SliderColliderFixer: Mesh not ready", LogLevel::Warning));
}

TEST_F(SliderTest, ColliderFixerBringsAMeshColliderWithIt) {
    engine::GameObject* go = engine::GameObject::Create("bare");
    go->AddComponent<SliderColliderFixer>();
    EXPECT_NE(go->GetComponent<engine::MeshCollider>(), nullptr);
}

TEST_F(SliderTest, InitLoadsTheFolderOnceAndLogsEachMaterial) {
    TempFolder store;
    const std::string folder = store / "Materials/Sliders";
    ASSERT_TRUE(engine::FileSystem::CreateDirectory(folder));
    // The files are written out of order on purpose. The expected result has a_sun before b_aqua,
    // so materials are ordered by file name, while their own names come from the documents.
    engine::FileSystem::WriteAllText(folder + "/b_aqua.json", R"({"name": "Aqua", "color": [0, 0.8, 0.9, 1]})");
    engine::FileSystem::WriteAllText(folder + "/a_sun.json", R"({"name": "Sun", "smoothness": 0.6})");
    // A document cut off in the middle is reported as an error and skipped; it neither stops the
    // load nor counts towards the two materials.
    engine::FileSystem::WriteAllText(folder + "/c_broken.json", R"({"name": )");
    engine::Resources::SetRoot(store.Path());

    SliderBuilder::Init();
    EXPECT_TRUE(SliderBuilder::initialized);
    ASSERT_EQ(SliderBuilder::materials.size(), 2u);
    EXPECT_EQ(SliderBuilder::materials[0]->name(), "Sun");
    EXPECT_EQ(SliderBuilder::materials[1]->color(), glm::vec4(0.0f, 0.8f, 0.9f, 1.0f));
    EXPECT_TRUE(Debug::Contains("SliderBuilder Init: 2 materials loaded", LogLevel::Info));
    EXPECT_TRUE(Debug::Contains("materials:Sun (Material)", LogLevel::Info));
    EXPECT_TRUE(Debug::Contains("materials:Aqua (Material)", LogLevel::Info));
    EXPECT_TRUE(Debug::Contains("c_broken", LogLevel::Error));

    Debug::Clear();
    // This valid file arrives after the first load. The second Init must return without reading
    // the folder, so the count stays at 2 and the log stays empty.
    engine::FileSystem::WriteAllText(folder + "/d_late.json", R"({"name": "Late"})");
    SliderBuilder::Init();
    EXPECT_EQ(SliderBuilder::materials.size(), 2u);
    EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(SliderTest, InitWithAnEmptyStoreStillCountsAsDone) {
    TempFolder store;
    engine::Resources::SetRoot(store.Path());
    SliderBuilder::Init();
    // The flag is set even though nothing was found, so an empty folder is not searched again at
    // each Init.
    EXPECT_TRUE(SliderBuilder::initialized);
    EXPECT_TRUE(SliderBuilder::materials.empty());
    EXPECT_TRUE(Debug::Contains("SliderBuilder Init: 0 materials loaded", LogLevel::Info));
}

TEST_F(SliderTest, ShippedSlideMaterialsAllLoad) {
    SliderBuilder::Init();
    // These are bounds, not exact values: shipped materials may be added or tuned as long as at
    // least three load without errors and all stay opaque and smoother than 0.3.
    EXPECT_GE(SliderBuilder::materials.size(), 3u);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    for (const auto& material : SliderBuilder::materials) {
        EXPECT_FALSE(material->isTransparent()) << material->name();
        EXPECT_GT(material->smoothness(), 0.3f) << material->name();
    }
}

TEST_F(SliderTest, MaterialDocumentFormAndItsFaults) {
    const auto glass = SlideMaterialLibrary::FromJson(R"({"transparent": true, "color": [1, 1, 1, 0.4]})", "glass");
    ASSERT_TRUE(glass);
    // The document has no name, so the second argument is used. The transparent flag alone is
    // enough to select the Transparent shader.
    EXPECT_EQ(glass->name(), "glass");
    EXPECT_EQ(glass->shader()->name(), "Transparent");
    EXPECT_EQ(glass->color().w, 0.4f);
    const auto glow = SlideMaterialLibrary::FromJson(R"({"shader": "Unlit", "emission": [2, 1, 0]})", "glow");
    EXPECT_EQ(glow->shader()->name(), "Unlit");
    EXPECT_EQ(glow->emissionColor(), glm::vec3(2.0f, 1.0f, 0.0f));
    // One array in place of an object, two fields of the wrong type and one text that is not JSON.
    // Each must give null and an error carrying the given name.
    for (const char* bad : {"[1, 2]", R"({"color": "red"})", R"({"smoothness": "high"})", "not json"}) {
        Debug::Clear();
        EXPECT_EQ(SlideMaterialLibrary::FromJson(bad, "bad"), nullptr) << bad;
        EXPECT_TRUE(Debug::Contains("Material document bad", LogLevel::Error)) << bad;
    }
}

TEST_F(SliderTest, BuilderMakesOneSlidePerValidRecordFromTheMapsOwnRecords) {
    UseMaterials(2);
    builder->floatRingPrefabs = {Template("Ring")};
    auto map = MakeMap(4, 4);
    map->slides.push_back(*MakeSlide({{0, 6, 0}, {0, 0, 9}}, "A"));
    // One point is too few, so this record yields a warning and no slide, yet it still takes up
    // index 1 in the map.
    map->slides.push_back(*MakeSlide({{0, 6, 0}}, "Short"));
    map->slides.push_back(*MakeSlide({{3, 6, 0}, {3, 3, 9}, {3, 0, 3}}, "B"));
    map->floatRings.push_back({{1, 1}, 0, 0});

    engine::Random::InitState(21);
    // The expected draws follow the build order: slide A, slide B, then the ring. The rejected
    // record draws nothing, so a third material draw here would shift the ring's turn.
    const int materialA = engine::Random::Range(0, 2);
    const int materialB = engine::Random::Range(0, 2);
    const int ringTurn = engine::Random::Range(0, 360);
    engine::Random::InitState(21);
    builder->BuildMapFromData(map);

    const auto slides = Placed({"WaterSlider_A", "WaterSlider_B"});
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_TRUE(Debug::Contains("SlideData is invalid", LogLevel::Warning));
    // Compares addresses: each slide refers to the record inside the map, not to a copy. As those
    // records live in a vector, slides should not be added to the map after the build. The second
    // slide belongs to index 2 because of the rejected record.
    EXPECT_EQ(slides[0]->GetComponent<Slider>()->slideData.get(), &map->slides[0]);
    EXPECT_EQ(slides[1]->GetComponent<Slider>()->slideData.get(), &map->slides[2]);
    EXPECT_EQ(slides[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), SliderBuilder::materials[materialA]);
    EXPECT_EQ(slides[1]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), SliderBuilder::materials[materialB]);
    EXPECT_TRUE(SameRotation(Placed("Ring")[0]->transform()->rotation(),
                             engine::Quaternion::Euler(0.0f, static_cast<float>(ringTurn), 0.0f)));

    builder->ClearMap();
    EXPECT_TRUE(Placed({"WaterSlider_A", "WaterSlider_B"}).empty());
}

TEST_F(SliderTest, BuildWithoutSlidesStillLoadsTheMaterials) {
    TempFolder store;
    engine::Resources::SetRoot(store.Path());
    // The map holds no slides, so the flag can only have been set by the builder itself, not while
    // making a slide.
    builder->BuildMapFromData(MakeMap(2, 2));
    EXPECT_TRUE(SliderBuilder::initialized);
}
