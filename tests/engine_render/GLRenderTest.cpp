/*
 * Renders small scenes through a real GL context without a visible window and judges the resulting
 * pixels. A test builds its scene with the fixture's helpers, then Capture requests a screenshot,
 * steps the engine one frame and loads the file back as an Image. Assertions look at brightness,
 * colour and position in that image, with margins rather than exact values, and at the render
 * system's draw statistics. Where no GL context can be made, the tests skip.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <stb/stb_image.h>

#include "RenderTestSupport.h"
#include "Support/OffscreenRender.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace render_test {
namespace {

using engine::Debug;
using engine::Light;
using engine::LightType;
using engine::LogLevel;
using engine::MeshPrimitives;

// Eight-bit RGBA pixels, rows from the top down. A failed load leaves rgba empty, and At does no
// bounds check, so there must be pixels before it is called.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    glm::ivec3 At(int x, int y) const {  // y from the top
        // Four bytes a pixel: in an image 480 wide, the pixel (5, 5) starts at byte (5 * 480 + 5)
        // * 4 = 9620.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The weights add up to 1, so the result stays on the 0 to 255 scale of the channels; pure red
    // gives 76.5.
    static float Luma(const glm::ivec3& c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }
    // Standard deviation of the brightness, found in one pass from the sum and the sum of squares.
    // A frame of one colour gives 0, and one half black and half white gives 127.5, so a low value
    // means a blank picture.
    float LumaDeviation() const {
        double sum = 0.0, squares = 0.0;
        const int n = width * height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double l = Luma(At(x, y));
                sum += l;
                squares += l * l;
            }
        const double mean = sum / n;
        // Rounding can push the variance of an even picture slightly below zero, and the square
        // root of that would be NaN.
        return static_cast<float>(std::sqrt(std::max(0.0, squares / n - mean * mean)));
    }
};

Image Load(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below can count on four bytes a pixel. The file's own channel count lands in channels and is
    // not used.
    unsigned char* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) return image;
    image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    stbi_image_free(data);
    return image;
}

// A GL render system on SDL's offscreen video driver: a real context, no window.
class GLRenderTest : public ::testing::Test {
protected:
    GLRenderTest() { Debug::SetEcho(false); }
    ~GLRenderTest() override { Debug::Clear(); }

    void SetUp() override {
        render = InitOffscreenRender(480, 320, "render test");
        ASSERT_NE(render, nullptr);
        // A render system without a context comes back headless instead of null. That skips the
        // test, and the log lines gathered so far are given as the reason.
        if (render->isHeadless()) {
            std::string reason;
            for (const auto& entry : Debug::Entries()) reason += entry.message + "; ";
            GTEST_SKIP() << "no GL context could be made: " << reason;
        }
    }

    Camera* AddCamera(const glm::vec3& position, const glm::vec3& target) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        // LookRotation takes a direction, not a point, so the target has to differ from the
        // position.
        go->transform()->SetRotation(engine::Quaternion::LookRotation(target - position));
        Camera* camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor({0.08f, 0.10f, 0.14f, 1.0f});
        return camera;
    }

    MeshRenderer* Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                      const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* go = GameObject::Create("Object");
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->SetStatic(true);
        return renderer;
    }

    // A directional light shines along its rotation's +z: pitch down, then yaw.
    Light* AddLight(LightType type, const glm::vec3& position, const glm::vec3& color, float intensity,
                    float range = 10.0f, const glm::vec3& euler = {55.0f, -30.0f, 0.0f}) {
        GameObject* go = GameObject::Create("Light");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(engine::Quaternion::Euler(euler));
        Light* light = go->AddComponent<Light>();
        light->SetType(type);
        light->SetColor(color);
        light->SetIntensity(intensity);
        light->SetRange(range);
        return light;
    }

    Image Capture(const std::string& name) {
        const std::filesystem::path file = OffscreenArtifact(name);
        // With an old picture removed, a capture that writes nothing loads as an empty Image and
        // cannot pass on the result of an earlier run.
        std::filesystem::remove(file);
        engine::ScreenCapture::CaptureScreenshot(file.string());
        // The request comes before the step because the step draws the frame to be captured. Scene
        // changes made before Capture are therefore in the picture, and the file is read only
        // afterwards.
        eng.Step(1.0f / 60.0f);
        return Load(file);
    }

    engine::Engine eng;
    RenderSystem* render = nullptr;
};

TEST_F(GLRenderTest, ALitCubeInFrontOfTheMainCameraShowsInTheScreenshot) {
    AddCamera({0.0f, 2.2f, -3.6f}, {0.0f, 0.0f, 0.0f});
    auto stone = Material::Create("Standard", "Stone");
    stone->SetColor({0.85f, 0.55f, 0.35f, 1.0f});
    stone->SetSmoothness(0.6f);
    MeshRenderer* cube = Add(MeshPrimitives::Cube(), stone, {0, 0, 0});
    cube->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 35.0f, 0.0f));
    AddLight(LightType::Directional, {0, 5, 0}, {1.0f, 0.95f, 0.9f}, 0.8f);
    AddLight(LightType::Point, {-2.5f, 0.2f, -1.5f}, {1.0f, 0.9f, 0.7f}, 1.2f, 5.0f);

    const Image image = Capture("render_lit_cube.png");
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 320);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    EXPECT_GT(image.LumaDeviation(), 10.0f) << "the frame is not blank";

    // The point (5, 5) is near a corner, clear of the cube, and (240, 160) is the middle of the
    // 480 by 320 frame, where the camera aims.
    const glm::ivec3 background = image.At(5, 5);
    const glm::ivec3 centre = image.At(240, 160);
    EXPECT_GT(std::abs(Image::Luma(centre) - Image::Luma(background)), 30.0f) << "the cube covers the centre";
    EXPECT_GT(centre.x, centre.z) << "warm stone under warm light";
    // Its two visible sides face the light differently.
    const float left = Image::Luma(image.At(200, 175)), right = Image::Luma(image.At(285, 175));
    // The 35 degree yaw turns one upright edge of the cube towards the camera, and the two samples
    // lie on either side of it.
    EXPECT_GT(std::abs(left - right), 8.0f);
}

// A corner of a pool hall: tiled floor, walls, pillars, a pool of water
// under ceiling lights.
class PoolHallTest : public GLRenderTest {
protected:
    // Lays out a grid of 16 by 16 cells, 3 units apart. Each cell gets a ceiling tile and a floor
    // or pool tile; walls stand on the border cells, and pillars and lamps follow their own
    // spacing.
    void Build() {
        auto tiles = engine::Texture2D::Create(64, 64, true, "Tiles");
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The texture holds two by two squares of 32 pixels, each with two pixels of grout
                // along its low edges. Pixel (33, 10) is grout because 33 % 32 = 1, while (40, 10)
                // falls in square (1, 0), whose odd sum makes it the lighter shade.
                const bool grout = x % 32 < 2 || y % 32 < 2;
                const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
                tiles->SetPixel(x, y, grout ? engine::Color32(150, 150, 145, 255)
                                            : (dark ? engine::Color32(225, 228, 232, 255)
                                                    : engine::Color32(245, 246, 248, 255)));
            }
        auto floor = Material::Create("Standard", "Floor");
        floor->SetMainTexture(tiles);
        floor->SetSmoothness(0.55f);
        auto poolTile = Material::Create("Standard", "PoolTile");
        poolTile->SetMainTexture(tiles);
        poolTile->SetColor({0.45f, 0.75f, 0.95f, 1.0f});
        auto wall = Material::Create("Standard", "Wall");
        wall->SetColor({0.93f, 0.90f, 0.84f, 1.0f});
        auto pillar = Material::Create("Standard", "Pillar");
        pillar->SetColor({0.90f, 0.55f, 0.40f, 1.0f});
        pillar->SetSmoothness(0.5f);
        auto water = Material::Create("Transparent", "Water");
        water->SetColor({0.25f, 0.65f, 0.90f, 0.45f});
        water->SetSmoothness(0.9f);
        auto bulb = Material::Create("Unlit", "Bulb");
        bulb->SetColor({1.0f, 0.97f, 0.85f, 1.0f});

        // Meshes and materials are created once and shared by the objects that use them. The whole
        // hall comes to seven pairs of mesh and material, which is what lets hundreds of objects
        // fit in a few instanced draws.
        const auto tileMesh = MeshPrimitives::Cube({3.0f, 0.2f, 3.0f});
        const auto wallMesh = MeshPrimitives::Cube({3.0f, 9.0f, 3.0f});
        const auto pillarMesh = MeshPrimitives::Cube({1.0f, 9.0f, 1.0f});
        const auto bulbMesh = MeshPrimitives::Sphere(0.3f);
        auto ceiling = Material::Create("Standard", "Ceiling");
        ceiling->SetColor({0.80f, 0.82f, 0.85f, 1.0f});
        const int side = 16;
        for (int x = 0; x < side; ++x) {
            for (int z = 0; z < side; ++z) {
                const glm::vec3 at(x * 3.0f, 0.0f, z * 3.0f);
                // Six by six cells. Tiles reach 1.5 units past their centres, so the pool runs
                // from 13.5 to 31.5 in x and from 10.5 to 28.5 in z. The water box below is placed
                // by hand to fill exactly that area, so the two must change together.
                const bool inPool = x >= 5 && x <= 10 && z >= 4 && z <= 9;
                const bool edge = x == 0 || z == side - 1 || x == side - 1 || z == 0;
                if (edge) Add(wallMesh, wall, at + glm::vec3(0, 4.5f, 0));
                Add(tileMesh, ceiling, at + glm::vec3(0, 9.1f, 0));
                // Tiles are 0.2 thick, so a centre at -0.1 puts the floor's surface at 0, and one
                // at -3.1 puts the pool's bottom at -3. The water spans -3.0 to -0.2, resting on
                // that bottom and ending just below the floor.
                Add(tileMesh, inPool ? poolTile : floor, at - glm::vec3(0, inPool ? 3.1f : 0.1f, 0));
                // Picks rows and columns 2, 6, 10 and 14. Two of those 16 cells lie in the pool,
                // which leaves 14 pillars.
                if (x % 4 == 2 && z % 4 == 2 && !inPool) Add(pillarMesh, pillar, at + glm::vec3(0, 4.5f, 0));
                // Rows and columns 0, 4, 8 and 12 give 16 lamps. Each is an unlit sphere for the
                // visible bulb and a point light 0.7 below its centre.
                if (x % 4 == 0 && z % 4 == 0) {
                    Add(bulbMesh, bulb, at + glm::vec3(0, 8.7f, 0));
                    AddLight(LightType::Point, at + glm::vec3(0, 8.0f, 0), {1.0f, 0.93f, 0.8f}, 1.1f, 13.0f);
                }
            }
        }
        // The water volume: a unit box scaled over the pool.
        Add(MeshPrimitives::Cube(), water, {22.5f, -1.6f, 19.5f}, {18.0f, 2.8f, 18.0f});
        AddLight(LightType::Directional, {0, 10, 0}, {0.8f, 0.85f, 1.0f}, 0.25f);
        render->settings().fog = true;
        render->settings().fogStartDistance = 25.0f;
        render->settings().fogEndDistance = 90.0f;
        Camera* camera = AddCamera({5.0f, 5.0f, 40.0f}, {27.0f, 1.0f, 14.0f});
        camera->SetBackgroundColor({0.55f, 0.60f, 0.65f, 1.0f});
    }
};

TEST_F(PoolHallTest, HundredsOfTilesTakeAFewDrawsAndLookTheSameDrawnOneByOne) {
    Build();
    const Image instanced = Capture("render_pool_hall.png");
    // Held by value, so the second capture below does not change these numbers.
    const engine::RenderStats stats = render->Stats();
    ASSERT_GT(instanced.width, 0);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
    // The hall holds 603 renderers: 512 tiles, 60 walls, 14 pillars, 16 bulbs and the water. The
    // limits ask for well over a hundred drawn instances in at most 20 draws.
    EXPECT_GT(stats.instances, 150);
    EXPECT_LE(stats.drawCalls, 20);
    EXPECT_GT(instanced.LumaDeviation(), 10.0f);

    // Instancing is the one thing changed between the two captures, so a difference in the
    // pictures comes from the way they were drawn.
    render->SetInstancing(false);
    const Image oneByOne = Capture("render_pool_hall_per_object.png");
    EXPECT_EQ(render->Stats().drawCalls, render->Stats().instances);
    ASSERT_EQ(oneByOne.rgba.size(), instanced.rgba.size());
    int differing = 0;
    // Counts colour channels, not pixels, that differ by more than 2. The bytes are promoted to
    // int before the subtraction, so a negative difference does not wrap. A 480 by 320 frame has
    // 614400 channels, of which fewer than 614 may differ.
    for (size_t i = 0; i < instanced.rgba.size(); ++i) differing += std::abs(instanced.rgba[i] - oneByOne.rgba[i]) > 2;
    EXPECT_LT(differing, static_cast<int>(instanced.rgba.size() / 1000)) << "the same picture";
}

// The world is left-handed: looking north (+z), east (+x) is on the right.
TEST_F(GLRenderTest, LookingNorthEastIsRightAndUpIsUp) {
    AddCamera({0, 0, 0}, {0, 0, 10});
    auto red = Material::Create("Unlit", "Red");
    red->SetColor({1, 0, 0, 1});
    auto green = Material::Create("Unlit", "Green");
    green->SetColor({0, 1, 0, 1});
    Add(MeshPrimitives::Sphere(), red, {2.5f, 0, 10});
    Add(MeshPrimitives::Sphere(), green, {0, 2.5f, 10});
    const Image image = Capture("render_orientation.png");
    ASSERT_GT(image.width, 0);
    glm::vec2 redAt(0.0f), greenAt(0.0f);
    int reds = 0, greens = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const glm::ivec3 c = image.At(x, y);
            // The comma keeps both updates under the one if, so the sum of positions and the count
            // stay in step. Dividing them later gives the centre of the red area.
            if (c.x > 200 && c.y < 50) redAt += glm::vec2(x, y), ++reds;
            if (c.y > 200 && c.x < 50) greenAt += glm::vec2(x, y), ++greens;
        }
    // Stops the test before the averages below could divide by zero.
    ASSERT_GT(reds, 0);
    ASSERT_GT(greens, 0);
    EXPECT_GT(redAt.x / reds, image.width * 0.6f) << "east on the right";
    // Rows count from the top, so up means a small y: above row 128 in a frame 320 high.
    EXPECT_LT(greenAt.y / greens, image.height * 0.4f) << "up at the top";
}

TEST_F(GLRenderTest, AFloorSeenFromBelowShowsOnlyWhenDoubleSided) {
    // The target is a hair off the vertical because a view straight up would be parallel to the up
    // axis and leave the camera's roll undefined.
    AddCamera({0, -3, 0}, {0, 0, 0.01f});
    auto paint = Material::Create("Standard", "Paint");
    paint->SetColor({1, 1, 1, 1});
    Add(MeshPrimitives::Plane(10, 10), paint, {0, 0, 0});
    AddLight(LightType::Point, {0, -2, 0}, {1, 1, 1}, 1.0f, 8.0f);
    // Seen from its back, a single-sided plane is not drawn, so the centre pixel shows the
    // background and serves as the baseline for the second capture.
    const float background = Image::Luma(Capture("render_floor_below.png").At(240, 160));

    paint->SetDoubleSided(true);
    const float doubleSided = Image::Luma(Capture("render_floor_below_double.png").At(240, 160));
    EXPECT_GT(doubleSided, background + 100.0f) << "lit from below by the light under it";
}

TEST_F(GLRenderTest, TheFrameFollowsTheWindowSize) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    Add(MeshPrimitives::Sphere(), Material::Create("Unlit", "White"), {0, 0, 0});
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 400);
    // A frame has to pass before the render system reports the new window size. If it still does
    // not, the driver ignores resizing and there is nothing to test.
    eng.Step(1.0f / 60.0f);
    if (render->width() != 200) GTEST_SKIP() << "this video driver does not resize its surface";
    const Image image = Capture("render_resized.png");
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 400);
    EXPECT_NEAR(Camera::main()->aspect(), 0.5f, 1e-6f);
    // A sphere stays round: as wide as it is high on a tall frame.
    int top = -1, bottom = -1, leftmost = 200, rightmost = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).x > 200) {
                // Rows are scanned downwards, so the first bright pixel fixes the top and later
                // ones can only move the bottom down. Columns start over in each row and need a
                // real minimum and maximum, which begin outside the 200 pixel frame so that the
                // first hit replaces both.
                if (top < 0) top = y;
                bottom = y;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    // A top of -1 means no bright pixel was found, and the comparison below would be meaningless.
    ASSERT_GE(top, 0);
    EXPECT_NEAR(bottom - top, rightmost - leftmost, 3);
}

}  // namespace
}  // namespace render_test
