#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/OffscreenRender.h"
#include "Support/ScreenPicture.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

// The same scene drawn on a GL 3.3 core context and on a GLES 3.0 one, each
// in an engine of its own, and the two pictures compared.

// One engine with an offscreen render system on the kind of context asked for.
class ContextRun {
public:
    ContextRun(engine::GLApi api, int width, int height)
        : render(InitOffscreenRender(width, height, "parity", api)), api_(api) {}

    // The context could be made (and is of the kind asked, or the test has failed).
    bool made() const { return render && !render->isHeadless(); }

    // Runs frames, then captures the next one into
    // artifacts/parity/NAME_core.png or NAME_es.png.
    ScreenPicture Capture(const std::string& name, int framesBefore = 1) {
        eng.RunFrames(framesBefore);
        const std::filesystem::path folder = OffscreenArtifact("parity");
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / (name + (api_ == engine::GLApi::ES ? "_es.png" : "_core.png"));
        std::filesystem::remove(file);
        engine::ScreenCapture::CaptureScreenshot(file.string());
        eng.RunFrames(1);
        return LoadScreenPicture(file);
    }

    engine::Engine eng;
    engine::RenderSystem* render;

private:
    engine::GLApi api_;
};

// The parity tests draw on both contexts themselves: the run on GLES of
// their program has nothing to add.
#define SKIP_IN_THE_GLES_RUN()                                                     \
    if (GLESAsked()) GTEST_SKIP() << "draws on both contexts whatever is asked"

// Differences between two pictures of the same size: the largest in any
// channel, and the share of pixels with a channel off by more than the
// tolerance.
struct PictureDifference {
    int largest = 0;
    double shareOver = 0.0;
};

inline PictureDifference Compare(const ScreenPicture& a, const ScreenPicture& b, int tolerance) {
    PictureDifference difference;
    size_t over = 0;
    for (size_t pixel = 0; pixel + 2 < a.bytes.size() && pixel + 2 < b.bytes.size(); pixel += 3) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.bytes[pixel + c] - b.bytes[pixel + c]));
        difference.largest = std::max(difference.largest, worst);
        over += worst > tolerance;
    }
    difference.shareOver = a.bytes.empty() ? 0.0 : static_cast<double>(over) / static_cast<double>(a.bytes.size() / 3);
    return difference;
}

// The same picture within a small per-pixel tolerance: rasterisers may
// round an edge or a gradient a step apart, no more.
inline void ExpectSamePicture(const ScreenPicture& core, const ScreenPicture& es, const std::string& what) {
    ASSERT_GT(core.width, 0) << what << ": no picture on GL core";
    ASSERT_EQ(core.width, es.width) << what;
    ASSERT_EQ(core.height, es.height) << what;
    const PictureDifference difference = Compare(core, es, 2);
    EXPECT_LE(difference.largest, 24) << what << ": largest difference";
    EXPECT_LT(difference.shareOver, 0.001) << what << ": share of pixels off by more than 2";
}
