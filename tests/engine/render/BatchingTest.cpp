/*
 * Checks what the render system sends to be drawn by counting instead of looking at pixels. The
 * batching and culling tests place objects, run a frame and compare the draw calls, instances,
 * triangles and batches in its RenderStats. Renderers with the same mesh and material share a
 * batch, which instancing can draw at once, while without instancing every renderer in view costs
 * a draw. Other tests cover the main camera, projection, overlays and starting the system.
 */
#include "RenderTestSupport.h"
#include "Support/LogCapture.h"
#include "engine/render/ScreenCapture.h"

namespace render_test {
namespace {

using engine::Debug;
using engine::LogLevel;
using engine::MeshPrimitives;

// Tiles on a grid in the x-z plane, three units apart, seen whole by a
// camera high above the middle.
class TileGridTest : public RenderTest {
protected:
    static constexpr int kSide = 25;  // 625 tiles

    // The middle is (25 - 1) * 1.5 = 36, so the eye at (36, 120, 35) looks at (36, 0, 36). The one
    // unit in z keeps the view direction off the exact vertical.
    void SetUp() override {
        RenderTest::SetUp();
        const float middle = (kSide - 1) * 1.5f;
        camera = AddCamera({middle, 120.0f, middle - 1.0f}, {middle, 0.0f, middle});
    }

    // Fills rows along x first: tile 27 lands in column 2 of row 1, at (6, 0, 3). Materials are
    // dealt out in turn, and the list must not be empty because its size is the divisor. The tiles
    // come back in placing order.
    std::vector<MeshRenderer*> PlaceGrid(int count, const std::vector<std::shared_ptr<Material>>& materials) {
        std::vector<MeshRenderer*> tiles;
        for (int i = 0; i < count; ++i) {
            const glm::vec3 at(static_cast<float>(i % kSide) * 3.0f, 0.0f, static_cast<float>(i / kSide) * 3.0f);
            tiles.push_back(AddObject(cube, materials[static_cast<size_t>(i) % materials.size()], at));
        }
        return tiles;
    }

    std::shared_ptr<Mesh> cube = MeshPrimitives::Cube({3.0f, 0.2f, 3.0f});
    std::shared_ptr<Material> red = Material::Create("Standard", "Red");
    std::shared_ptr<Material> blue = Material::Create("Standard", "Blue");
    Camera* camera = nullptr;
};

// The 500 tiles split into two batches of 250. A cube has 6 faces of 2 triangles, so 12 per
// instance and 6,000 in all, a total that must not depend on instancing.
TEST_F(TileGridTest, IdenticalTilesDrawAsOneInstancedDrawPerMaterial) {
    PlaceGrid(500, {red, blue});
    const engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.instances, 500);
    EXPECT_EQ(stats.triangles, 500 * 12);
    EXPECT_EQ(stats.batches, 2);

    render->SetInstancing(false);
    const engine::RenderStats perObject = Frame();
    EXPECT_EQ(perObject.drawCalls, 500);
    EXPECT_EQ(perObject.instances, 500);
    EXPECT_EQ(perObject.triangles, stats.triangles);
}

TEST_F(TileGridTest, RenderersLeaveAndRejoinTheirBatchesWithTheirObjects) {
    std::vector<MeshRenderer*> tiles = PlaceGrid(100, {red});
    EXPECT_EQ(Frame().instances, 100);

    // Four ways to leave a batch: a disabled component, an inactive object, a deferred destroy of
    // an object and an immediate destroy of the component alone. The deferred one still draws
    // once, so the counts are 97, then 96.
    tiles[0]->SetEnabled(false);
    tiles[1]->gameObject()->SetActive(false);
    engine::Destroy(tiles[2]->gameObject());
    engine::DestroyImmediate(tiles[3]);
    EXPECT_EQ(Frame().instances, 97) << "a destroyed object still draws in the frame it was destroyed in";
    EXPECT_EQ(Frame().instances, 96);

    tiles[0]->SetEnabled(true);
    tiles[1]->gameObject()->SetActive(true);
    EXPECT_EQ(Frame().instances, 98);

    // Starts at 4 because the renderers at 2 and 3 are already destroyed and their pointers must
    // not be used. Tiles 0 and 1 remain, in one batch.
    for (int i = 4; i < 100; ++i) engine::DestroyImmediate(tiles[i]->gameObject());
    const engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.instances, 2);
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(TileGridTest, ChangingMaterialOrMeshRegroups) {
    std::vector<MeshRenderer*> tiles = PlaceGrid(10, {red});
    EXPECT_EQ(Frame().batches, 1);
    // A batch needs both the same mesh and the same material, so ten red cubes become eight red
    // cubes, one blue cube and one red sphere. Taking the mesh from a third tile then removes an
    // instance but no batch.
    tiles[0]->SetSharedMaterial(blue);
    tiles[1]->GetComponent<engine::MeshFilter>()->SetSharedMesh(MeshPrimitives::Sphere());
    EXPECT_EQ(Frame().batches, 3);
    tiles[2]->GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    const engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.instances, 9);
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST_F(TileGridTest, ARendererWithoutMaterialDrawsWithTheDefault) {
    AddObject(cube, nullptr, {0, 0, 0});
    AddObject(cube, Material::Default(), {3, 0, 0});
    const engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.batches, 1);
    EXPECT_EQ(stats.instances, 2);
}

TEST_F(TileGridTest, ObjectsOutsideTheViewAreNotDrawn) {
    const glm::vec3 eye = camera->transform()->position();
    struct Case {
        const char* where;
        glm::vec3 position;
        bool drawn;
    };
    // Offsets are from the eye. Tiles are 3 wide, so the one at 102 spans 100.5 to 103.5 and is
    // cut by the view's edge, while the one at 105 begins at 103.5 and lies wholly outside.
    const Case cases[] = {
        {"below the camera", eye - glm::vec3(0, 50, 0), true},
        {"above the camera", eye + glm::vec3(0, 10, 0), false},
        {"far off to the side", eye + glm::vec3(500, -100, 0), false},
        {"beyond the far plane", eye - glm::vec3(0, 2000, 0), false},
        {"straddling the view's edge", eye + glm::vec3(102.0f, -100, 0), true},
        {"just past the view's edge", eye + glm::vec3(105.0f, -100, 0), false},
    };
    for (const Case& c : cases) {
        MeshRenderer* tile = AddObject(cube, red, c.position);
        EXPECT_EQ(Frame().instances, c.drawn ? 1 : 0) << c.where;
        engine::DestroyImmediate(tile->gameObject());
    }
}

// A chunk of a batch partly in view sends only its instances in view:
// instanced, exactly the objects that object by object draws, in no more
// draws.
TEST_F(TileGridTest, ABatchPartlyInViewSendsOnlyItsInstancesInView) {
    PlaceGrid(kSide * kSide, {red, blue});
    const float far = (kSide - 1) * 3.0f;
    struct View {
        const char* what;
        glm::vec3 eye;
        glm::vec3 target;
    };
    const View views[] = {
        {"standing in a corner, looking across", {1, 2, 1}, {far, 0, far}},
        {"standing in the middle, looking along a row", {far / 2, 1, far / 2}, {far / 2, 1, far}},
        {"high above one edge, looking down at it", {0, 20, far / 2}, {0, 0, far / 2 + 0.1f}},
        {"outside, grazing the nearest row", {far / 2, 0.5f, -30}, {far / 2, 0.5f, 0}},
    };
    for (const View& view : views) {
        camera->transform()->SetPosition(view.eye);
        camera->transform()->SetRotation(engine::Quaternion::LookRotation(view.target - view.eye));
        // Drawing one by one gives the reference count. The two bounds on it keep the comparison
        // meaningful: a view of nothing, or of all 625 tiles, would match without testing the cut.
        render->SetInstancing(false);
        const engine::RenderStats oneByOne = Frame();
        render->SetInstancing(true);
        const engine::RenderStats instanced = Frame();
        EXPECT_GT(oneByOne.instances, 0) << view.what;
        EXPECT_LT(oneByOne.instances, kSide * kSide) << view.what << ": part of the grid is out of view";
        EXPECT_EQ(instanced.instances, oneByOne.instances) << view.what;
        EXPECT_EQ(instanced.triangles, oneByOne.triangles) << view.what;
        EXPECT_LT(instanced.drawCalls, oneByOne.drawCalls) << view.what;
    }
}

// A static renderer keeps the placement taken earlier, so moving its transform changes nothing
// that is drawn until RefreshPlacement reads it again. The dynamic one leaves the view in the very
// next frame.
TEST_F(TileGridTest, DynamicRenderersFollowTheirObjectStaticOnesWaitForARefresh) {
    MeshRenderer* dynamic = AddObject(cube, red, {0, 0, 0}, "Dynamic");
    MeshRenderer* fixed = AddObject(cube, blue, {3, 0, 0}, "Static");
    fixed->SetStatic(true);
    EXPECT_EQ(Frame().instances, 2);

    const glm::vec3 outOfView(5000, 0, 0);
    dynamic->transform()->SetPosition(outOfView);
    fixed->transform()->SetPosition(outOfView);
    EXPECT_EQ(Frame().instances, 1) << "only the static tile is still drawn, where it was";

    fixed->RefreshPlacement();
    EXPECT_EQ(Frame().instances, 0);
}

TEST_F(TileGridTest, AMovedParentMovesItsRenderersAndAChangedMeshMovesTheirBounds) {
    GameObject* root = GameObject::Create("BuildRoot");
    MeshRenderer* tile = AddObject(cube, red, {0, 0, 0});
    tile->transform()->SetParent(root->transform());
    EXPECT_EQ(Frame().instances, 1);

    root->transform()->SetPosition({0, 500, 0});
    EXPECT_EQ(Frame().instances, 0) << "the parent carried the tile above the camera";
    root->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(Frame().instances, 1);

    // The mesh is edited in place while the renderer holds it, and the object itself stays put.
    // The tile vanishes only if the bounds used for culling follow SetVertices as well as
    // SetSharedMesh.
    auto mesh = MeshPrimitives::Cube();
    tile->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    EXPECT_EQ(Frame().instances, 1);
    std::vector<glm::vec3> far = mesh->vertices();
    for (glm::vec3& v : far) v += glm::vec3(4000, 0, 0);
    mesh->SetVertices(far);
    EXPECT_EQ(Frame().instances, 0);
}

TEST_F(TileGridTest, InstantiatedCopiesDrawAndTemplatesDoNot) {
    GameObject* floor = GameObject::CreateTemplate("FloorPrefab");
    floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    MeshRenderer* renderer = floor->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(red);
    renderer->SetStatic(true);
    EXPECT_EQ(Frame().instances, 0);

    GameObject* copy = nullptr;
    for (int i = 0; i < 3; ++i)
        copy = engine::Instantiate(floor, glm::vec3(3.0f * static_cast<float>(i), 0, 0), glm::quat(1, 0, 0, 0));
    // Placed, then scaled in the same frame: what draws is the final placement.
    copy->transform()->SetLocalScale({1, 1, 1000});
    const engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.instances, 3);
    EXPECT_EQ(stats.drawCalls, 1);
    MeshRenderer* copied = copy->GetComponent<MeshRenderer>();
    // The copy refers to the same material object as the template, which is why the three copies
    // fit in one draw. The cube is 3 deep, so a z scale of 1000 makes its bounds 3000 deep.
    EXPECT_EQ(copied->sharedMaterial(), red);
    EXPECT_TRUE(copied->isStatic());
    EXPECT_NEAR(copied->bounds().size().z, 3000.0f, 1e-2f);
}

// Seen from above the middle, objects further along x are nearer the eye.
TEST_F(TileGridTest, TransparentObjectsDrawBackToFrontMergingOnlyNeighboursInDepth) {
    auto water = Material::Create("Transparent", "Water");
    auto glass = Material::Create("Transparent", "Glass");
    PlaceGrid(20, {red});
    for (int i = 0; i < 4; ++i) AddObject(cube, water, {3.0f * static_cast<float>(i), 5.0f, 0});
    engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.instances, 24);
    EXPECT_EQ(stats.drawCalls, 2) << "the opaque batch, then the four waters in a row";

    // Glass at x = 1.5, 4.5, 7.5 and 10.5 falls between water at 0, 3, 6 and 9. Merging the waters
    // would break the depth order, so 8 transparent draws join the opaque one.
    for (int i = 0; i < 4; ++i) AddObject(cube, glass, {3.0f * static_cast<float>(i) + 1.5f, 5.0f, 0});
    stats = Frame();
    EXPECT_EQ(stats.drawCalls, 9) << "water and glass alternate with depth: one draw each";
}

// Instances are counted once per camera that draws them: 50 tiles * 2 cameras = 100. The cameras
// are then switched off in two ways, one by its component, the other by its object.
TEST_F(TileGridTest, EachEnabledCameraDrawsTheSceneAndNoneDrawsNothing) {
    PlaceGrid(50, {red});
    Camera* second = AddCamera(camera->transform()->position(), {36, 0, 36}, "Second");
    second->gameObject()->SetTag("Untagged");
    engine::RenderStats stats = Frame();
    EXPECT_EQ(stats.cameras, 2);
    EXPECT_EQ(stats.instances, 100);

    camera->SetEnabled(false);
    second->gameObject()->SetActive(false);
    stats = Frame();
    EXPECT_EQ(stats.cameras, 0);
    EXPECT_EQ(stats.drawCalls, 0);
}

// Tag and enabled state must both hold: with the tagged camera disabled and the enabled one
// untagged there is no main camera. After the destroy the first camera is still disabled, so the
// result is null again.
TEST_F(TileGridTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), camera);
    Camera* other = AddCamera({0, 0, 0}, {0, 0, 1}, "Other");
    other->gameObject()->SetTag("Untagged");
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    engine::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

// The middle (640, 360) belongs to a 1280 x 720 screen with y growing upwards. The z of a screen
// point is the distance ahead in world units, negative behind the camera, and ScreenToWorldPoint
// uses it to undo the projection.
TEST_F(TileGridTest, CameraProjectsLeftHandedWithPlusZIntoTheScreen) {
    Camera* forward = AddCamera({0, 0, 0}, {0, 0, 10}, "Forward");
    forward->SetAspect(2.0f);
    const glm::vec3 ahead = forward->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(forward->WorldToScreenPoint({1, 0, 10}).x, 640.0f) << "east is to the right looking north";
    EXPECT_GT(forward->WorldToScreenPoint({0, 1, 10}).y, 360.0f) << "up is up";
    EXPECT_LT(forward->WorldToScreenPoint({0, 0, -10}).z, 0.0f) << "behind";
    const glm::vec3 back = forward->ScreenToWorldPoint(forward->WorldToScreenPoint({2, -1, 7}));
    EXPECT_NEAR(back.x, 2.0f, 1e-3f);
    EXPECT_NEAR(back.y, -1.0f, 1e-3f);
    EXPECT_NEAR(back.z, 7.0f, 1e-3f);
}

TEST_F(TileGridTest, AMaterialOfItsOwnLeavesTheSharedOneAlone) {
    MeshRenderer* a = AddObject(cube, red, {0, 0, 0});
    AddObject(cube, red, {3, 0, 0});
    // The first material() call gives the renderer a copy of its own and the next returns that
    // same copy, so the name has a single suffix. The two cubes then no longer share a batch.
    a->material()->SetColor({0, 1, 0, 1});
    EXPECT_EQ(a->material()->name(), "Red (Instance)");
    EXPECT_EQ(red->color(), glm::vec4(1.0f));
    EXPECT_EQ(Frame().batches, 2);
}

TEST_F(TileGridTest, AScreenshotHeadlessWritesNothingAndWarns) {
    engine::ScreenCapture::CaptureScreenshot("headless.png");
    Frame();
    EXPECT_TRUE(Debug::Contains("nothing is drawn in a headless run", LogLevel::Warning));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(TileGridTest, OverlaysRunEveryFrameUntilRemoved) {
    int calls = 0;
    const int id = render->AddOverlay([&] { ++calls; });
    Frame();
    Frame();
    render->RemoveOverlay(id);
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(TileGridTest, InitTwiceKeepsTheRunningSystem) {
    engine::WindowSettings headless;
    headless.headless = true;
    EXPECT_EQ(RenderSystem::Init(headless), render);
    EXPECT_TRUE(Debug::Contains("already running", LogLevel::Warning));
}

// The objects exist before Init, so the system must pick up renderers and a camera that were
// enabled earlier. Neither cube is given a material and both share one mesh, hence the single
// draw.
TEST(RenderSystemStart, RenderersEnabledBeforeTheSystemStartedAreDrawn) {
    const LogCapture capturedLog;
    engine::Engine eng;
    const auto cube = MeshPrimitives::Cube();
    for (float x : {0.0f, 3.0f}) {
        GameObject* go = GameObject::Create("Tile");
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<MeshRenderer>();
    }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -20});
    eye->AddComponent<Camera>();
    engine::WindowSettings headless;
    headless.headless = true;
    RenderSystem* render = RenderSystem::Init(headless);
    eng.Step(1.0f / 60.0f);
    EXPECT_EQ(render->Stats().instances, 2);
    EXPECT_EQ(render->Stats().drawCalls, 1);
}

}  // namespace
}  // namespace render_test
