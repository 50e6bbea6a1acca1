/*
 * Renders one stage start to a picture file and judges it by colour, not against a stored picture.
 * Measure reads the file back and sorts its pixels into three classes, and the test asks for a
 * least share of each. A cap on draw calls bounds the cost of the same view.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include "StageStartView.h"
#include "Support/LogCapture.h"
#include "Support/OffscreenRender.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace {

// Shares of the picture's pixels in broad colour classes.
struct ColourShares {
    float tiles = 0;  // white and grey: floors, walls, ceiling
    float water = 0;  // pale blue
    float vivid = 0;  // strongly saturated: slides, floats
};

ColourShares Measure(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    ColourShares shares;
    // An unreadable picture gives shares of 0, which fail the checks for a least share.
    if (!data) return shares;
    for (int i = 0; i < w * h; ++i) {
        const int r = data[3 * i], g = data[3 * i + 1], b = data[3 * i + 2];
        const int spread = std::max({r, g, b}) - std::min({r, g, b});
        // The first match wins and a pixel may match none, so the shares can add up to less than
        // 1. For example 150, 200, 230 has a spread of 80: too coloured for tiles, too weak for
        // vivid, and with blue above both 175 and 140 it counts as water.
        if (spread < 30 && r > 120) shares.tiles += 1;
        else if (spread >= 110) shares.vivid += 1;
        else if (b > r + 25 && b > 140) shares.water += 1;
    }
    stbi_image_free(data);
    const float n = static_cast<float>(w * h);
    return {shares.tiles / n, shares.water / n, shares.vivid / n};
}

// Stage 2 seen from its start cell toward its first slide, on a real GL
// context without a window.
TEST(StageRenderTest, StartViewShowsTilesWaterAndSlide) {
    const LogCapture capturedLog;
    engine::Engine eng;
    eng.AddModule(std::make_shared<engine::PhysicsModule>());
    engine::RenderSystem* render = InitOffscreenRender(480, 270);
    ASSERT_NE(render, nullptr);
    if (render->isHeadless()) GTEST_SKIP() << "no GL context could be made";

    const auto stage = BuildStageStartView(2);
    ASSERT_NE(stage, nullptr);

    const auto file = OffscreenArtifact("stage_02.png");
    // A picture left by an earlier run would satisfy the exists check below.
    std::filesystem::remove(file);
    eng.RunFrames(2);
    engine::ScreenCapture::CaptureScreenshot(file.string());
    eng.RunFrames(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(render->Stats().drawCalls, 100);

    const ColourShares shares = Measure(file);
    EXPECT_GT(shares.tiles, 0.15f) << "tiles";
    EXPECT_GT(shares.water, 0.03f) << "water";
    EXPECT_GT(shares.vivid, 0.01f) << "slide";
}

}  // namespace
