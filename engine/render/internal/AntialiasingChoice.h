#pragma once

namespace engine {

// What decides the multisampling a device draws with.
struct DisplayFacts {
    bool phone = false;
    float dotsPerInch = 0.0f;  // 0: not known
    int pixels = 0;            // of the whole screen
};

// Samples per pixel for a window asking for requested (an explicit count is
// kept; WindowSettings::kMsaaForDevice lets the device choose). The desktop
// draws with 4. A phone's tile-based GPU resolves samples on chip, so 4
// cost little there too, except on the densest screens: their pixels are
// too small to show stair-steps, and the fill of their many pixels is what
// a frame waits for, so they draw without.
int ChooseMsaaSamples(int requested, const DisplayFacts& display);

// The samples a window asking for requested draws with on this device: on
// a phone letting the device choose, its screen is looked at.
int MsaaSamplesFor(int requested);

}  // namespace engine
