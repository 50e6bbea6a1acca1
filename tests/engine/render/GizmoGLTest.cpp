/*
 * Draws gizmos through the real GL path and judges the result by its pixels. A component registers
 * a drawer when it wakes, one frame is run with gizmos enabled, and the screenshot of that frame
 * is read back from disk. The centre must be red and a corner must stay dark.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include <stb/stb_image.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace {

// Draws one red box in front of the camera.
class RedBox : public engine::Behaviour<RedBox> {
public:
    void Awake() override {
        // Awake only registers the drawer, with this component as its owner; the shapes are
        // recorded when the drawer is called.
        engine::Gizmos::AddDrawer(this, [] {
            engine::Gizmos::SetColor({1, 0, 0, 1});
            engine::Gizmos::DrawCube({0, 0, 5}, glm::vec3(2));
            engine::Gizmos::DrawWireCube({0, 0, 5}, glm::vec3(3));
            engine::Gizmos::DrawLine({-1, -1, 5}, {1, 1, 5});
        });
    }
};

}  // namespace

// The GL back end draws the recorded shapes over the scene (offscreen context).
TEST(GizmoGLTest, SolidBoxIsDrawnOverTheBackground) {
    const LogCapture capturedLog;
    engine::Engine eng;
    engine::RenderSystem* render = InitOffscreenRender(160, 120);
    ASSERT_NE(render, nullptr);
    // A headless render system has no pixels to check.
    if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";

    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 0, 1});
    engine::GameObject::Create("Box")->AddComponent<RedBox>();
    engine::Gizmos::SetEnabled(true);
    const std::filesystem::path file = OffscreenArtifact("gizmos.png");
    // The request comes before the frame, which then writes the file.
    engine::ScreenCapture::CaptureScreenshot(file.string());
    eng.RunFrames(1);
    // The switch is static, so leaving it on would carry over into later tests.
    engine::Gizmos::SetEnabled(false);

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Four channels are forced on loading, whatever the file holds. At 160 x 120 the centre starts
    // at byte (60 * 160 + 80) * 4 = 38720.
    const unsigned char* centre = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 4;
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 40);
    const unsigned char* corner = pixels;
    EXPECT_LT(corner[0], 40);
    stbi_image_free(pixels);
    EXPECT_FALSE(engine::Debug::Contains("Gizmo shader", engine::LogLevel::Error));
}
