/*
 * Runs a table of requested sample counts and display facts through ChooseMsaaSamples and compares
 * each result with the expected one. The explicit requests 0, 2 and 8 come back unchanged whatever
 * the display; kMsaaForDevice gives 4 samples, or 0 on a phone with a dense screen.
 */
#include <gtest/gtest.h>

#include "engine/render/WindowSettings.h"
#include "engine/render/internal/AntialiasingChoice.h"

namespace {

using engine::ChooseMsaaSamples;
using engine::DisplayFacts;
using engine::WindowSettings;

TEST(AntialiasingChoice, TheDeviceChoosesUnlessTheSettingsSay) {
    constexpr int device = WindowSettings::kMsaaForDevice;
    EXPECT_EQ(WindowSettings{}.msaaSamples, device) << "left to the device by default";
    struct Case {
        const char* what;
        int requested;
        DisplayFacts display;
        int samples;
    };
    // With a density of 0 the pixel count decides for a phone: 1440 * 3200 = 4,608,000 gives 0
    // samples, 720 * 1600 = 1,152,000 gives 4.
    const Case cases[] = {
        {"a desktop", device, {false, 96.0f, 1920 * 1080}, 4},
        {"a desktop with a dense screen", device, {false, 500.0f, 3840 * 2160}, 4},
        {"a phone with a coarse screen", device, {true, 270.0f, 720 * 1600}, 4},
        {"a phone with a dense screen", device, {true, 460.0f, 1080 * 2400}, 0},
        {"a phone of unknown density, many pixels", device, {true, 0.0f, 1440 * 3200}, 0},
        {"a phone of unknown density, few pixels", device, {true, 0.0f, 720 * 1600}, 4},
        {"asked for none", 0, {false, 96.0f, 1920 * 1080}, 0},
        {"asked for 2 on a dense phone", 2, {true, 460.0f, 1080 * 2400}, 2},
        {"asked for 8", 8, {false, 96.0f, 1920 * 1080}, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseMsaaSamples(c.requested, c.display), c.samples) << c.what;
}

}  // namespace
