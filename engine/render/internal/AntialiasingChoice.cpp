#include "engine/render/internal/AntialiasingChoice.h"

#include <SDL.h>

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
    const bool dense = display.dotsPerInch > 0.0f ? display.dotsPerInch >= kDensestWithSamples
                                                  : display.pixels > kMostPixelsWithSamples;
    return dense ? 0 : kDefaultSamples;
}

#ifdef __ANDROID__
namespace {

DisplayFacts PhoneDisplay() {
    DisplayFacts facts;
    facts.phone = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return facts;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0) facts.dotsPerInch = diagonal;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) facts.pixels = mode.w * mode.h;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return facts;
}

}  // namespace
#endif

int MsaaSamplesFor(int requested) {
#ifdef __ANDROID__
    if (requested == WindowSettings::kMsaaForDevice) return ChooseMsaaSamples(requested, PhoneDisplay());
#endif
    return ChooseMsaaSamples(requested, DisplayFacts{});
}

}  // namespace engine
