/*
 * Picks a window's sample count: an explicit request wins, anything but a phone gets the default,
 * and a phone is judged by its screen.
 */
#include "engine/render/internal/AntialiasingChoice.h"

#include "engine/platform/Device.h"
#include "engine/render/WindowSettings.h"

namespace engine {
namespace {

constexpr int kDefaultSamples = 4;
constexpr float kDensestWithSamples = 400.0f;  // dots per inch
// With the density unknown: a screen of more pixels than a 1440 x 1728 one.
constexpr int kMostPixelsWithSamples = 2'500'000;

}  // namespace

int ChooseMsaaSamples(int requested, const DisplayFacts& display) {
    if (requested != WindowSettings::kMsaaForDevice) return requested;
    if (!display.phone) return kDefaultSamples;
    // A known density decides alone; the pixel count is used only without one. At unknown density,
    // 1080 x 2400 is 2,592,000 pixels and gets 0 samples, while 720 x 1600 is 1,152,000 and gets
    // 4.
    const bool dense = display.dotsPerInch > 0.0f ? display.dotsPerInch >= kDensestWithSamples
                                                  : display.pixels > kMostPixelsWithSamples;
    return dense ? 0 : kDefaultSamples;
}

#ifdef __ANDROID__
namespace {

DisplayFacts PhoneDisplay() {
    const Device::Screen screen = Device::MainScreen();
    DisplayFacts facts;
    facts.phone = true;
    facts.dotsPerInch = screen.dotsPerInch;
    facts.pixels = screen.pixels;
    return facts;
}

}  // namespace
#endif

int MsaaSamplesFor(int requested) {
#ifdef __ANDROID__
    // The screen is queried only when its facts can change the answer.
    if (requested == WindowSettings::kMsaaForDevice) return ChooseMsaaSamples(requested, PhoneDisplay());
#endif
    return ChooseMsaaSamples(requested, DisplayFacts{});
}

}  // namespace engine
