#include <cmath>
#include <limits>

#include "RenderTestSupport.h"
#include "engine/render/CameraProximityFade.h"

namespace render_test {
namespace {

using engine::CameraProximityFade;
using engine::MeshPrimitives;

constexpr float kFrame = 1.0f / 60.0f;

// A figure of two unit cubes stacked on the origin (its box spans x and z
// -0.5 .. 0.5, y 0 .. 2) with a fade hiding it within 0.25 and drawing it
// whole from 0.6; a cube farther north shares its material. The main
// camera looks north at it from the south.
class CameraProximityFadeTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = AddCamera({0.0f, 1.0f, -5.0f}, {0.0f, 1.0f, 0.0f});
        figure = GameObject::Create("Figure");
        for (const float y : {0.5f, 1.5f}) {
            MeshRenderer* part = AddObject(cube, paint, {0.0f, y, 0.0f}, "Part");
            part->transform()->SetParent(figure->transform(), true);
        }
        bystander = AddObject(cube, paint, {0.0f, 1.0f, 8.0f}, "Bystander");
        fade = figure->AddComponent<CameraProximityFade>();
        fade->SetDistances(0.25f, 0.6f);
    }

    // The camera this far south of the figure's box, at its middle height.
    void CameraOff(float distance) { camera->transform()->SetPosition({0.0f, 1.0f, -0.5f - distance}); }

    std::vector<MeshRenderer*> Parts() const { return figure->GetComponentsInChildren<MeshRenderer>(true); }

    std::shared_ptr<Mesh> cube = MeshPrimitives::Cube();
    std::shared_ptr<Material> paint = Material::Create("Standard", "Paint");
    Camera* camera = nullptr;
    GameObject* figure = nullptr;
    MeshRenderer* bystander = nullptr;
    CameraProximityFade* fade = nullptr;
};

TEST_F(CameraProximityFadeTest, VisibilityFollowsTheCameraDistanceToTheBoxRoundTheRenderers) {
    fade->SetFadeTime(0.0f);
    struct Case {
        float distance;  // from the box; negative: inside it
        float visibility;
    };
    const Case cases[] = {{3.0f, 1.0f},  {0.6f, 1.0f}, {0.425f, 0.5f}, {0.3f, 0.142857f},
                          {0.25f, 0.0f}, {0.1f, 0.0f}, {-0.5f, 0.0f},  {0.5f, 0.714286f}};
    for (const Case& c : cases) {
        CameraOff(c.distance);
        const engine::RenderStats stats = Frame();
        EXPECT_NEAR(fade->visibility(), c.visibility, 1e-4f) << "at " << c.distance;
        for (MeshRenderer* part : Parts()) EXPECT_NEAR(part->material()->visibility(), c.visibility, 1e-4f);
        // The bystander is in view from every spot; the parts while not hidden.
        EXPECT_EQ(stats.instances, c.visibility > 0.0f ? 3 : 1) << "at " << c.distance;
    }
    EXPECT_EQ(bystander->sharedMaterial(), paint) << "a renderer outside the faded object keeps its material";
    EXPECT_FLOAT_EQ(paint->visibility(), 1.0f);
}

// Within the band the visibility moves toward the distance's by at most a
// whole fade in the fade time, either way; within the hidden distance it
// drops to 0 at once.
TEST_F(CameraProximityFadeTest, HidesAtOnceAndOtherwiseFadesOverTheFadeTime) {
    fade->SetFadeTime(0.25f);
    const float most = kFrame / 0.25f;
    struct Step {
        float distance;
        int frames;
        float visibility;  // after the frames
    };
    const Step steps[] = {
        {2.0f, 1, 1.0f},
        {0.425f, 1, 1.0f - most},  // into the band: eased down
        {0.425f, 30, 0.5f},
        {0.1f, 1, 0.0f},  // hidden at once
        {2.0f, 1, most},  // back out: eased up
        {2.0f, 30, 1.0f},
    };
    for (const Step& step : steps) {
        CameraOff(step.distance);
        float previous = fade->visibility();
        for (int frame = 0; frame < step.frames; ++frame) {
            Frame();
            if (step.visibility > 0.0f) {
                EXPECT_LE(std::fabs(fade->visibility() - previous), most + 1e-5f);
            }
            previous = fade->visibility();
        }
        EXPECT_NEAR(fade->visibility(), step.visibility, 1e-4f) << step.frames << " frames at " << step.distance;
    }
}

TEST_F(CameraProximityFadeTest, MaterialsOfTheirOwnOnlyOnceFadedAndWholeAgainWhenSwitchedOff) {
    CameraOff(3.0f);
    Frame();
    for (MeshRenderer* part : Parts()) EXPECT_EQ(part->sharedMaterial(), paint) << "never faded: still batched";

    // A part switched off while hidden comes back hidden.
    MeshRenderer* top = Parts().back();
    top->gameObject()->SetActive(false);
    CameraOff(0.0f);
    Frame();
    for (MeshRenderer* part : Parts()) {
        EXPECT_NE(part->sharedMaterial(), paint);
        EXPECT_FLOAT_EQ(part->sharedMaterial()->visibility(), 0.0f);
    }
    top->gameObject()->SetActive(true);
    EXPECT_EQ(Frame().instances, 1) << "only the bystander";

    fade->SetEnabled(false);
    EXPECT_EQ(Frame().instances, 3);
    for (MeshRenderer* part : Parts()) EXPECT_FLOAT_EQ(part->sharedMaterial()->visibility(), 1.0f);
    EXPECT_FLOAT_EQ(paint->visibility(), 1.0f);
}

TEST_F(CameraProximityFadeTest, DistancesOutOfOrderAreRefusedAndCopiesKeepTheSettings) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [hidden, start] : {std::pair{-0.1f, 0.5f}, std::pair{0.5f, 0.5f}, std::pair{0.6f, 0.2f},
                                        std::pair{nan, 0.5f}, std::pair{0.2f, nan}}) {
        engine::Debug::Clear();
        fade->SetDistances(hidden, start);
        EXPECT_TRUE(engine::Debug::Contains("refused", engine::LogLevel::Error)) << hidden << " .. " << start;
        EXPECT_FLOAT_EQ(fade->hiddenDistance(), 0.25f);
        EXPECT_FLOAT_EQ(fade->fadeStartDistance(), 0.6f);
    }
    fade->SetFadeTime(-1.0f);
    EXPECT_FLOAT_EQ(fade->fadeTime(), 0.0f);
    fade->SetFadeTime(0.4f);
    GameObject* copy = engine::Instantiate(figure, glm::vec3(10.0f, 0.0f, 0.0f), engine::Quaternion::Identity());
    const auto* copied = copy->GetComponent<CameraProximityFade>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->hiddenDistance(), 0.25f);
    EXPECT_FLOAT_EQ(copied->fadeStartDistance(), 0.6f);
    EXPECT_FLOAT_EQ(copied->fadeTime(), 0.4f);
}

}  // namespace
}  // namespace render_test
