#pragma once

// The room the advert banner takes at the top centre of the screen, in
// units of a canvas whose shorter side is 1080 units: a 320 x 50 dp banner
// on a phone 360 dp across (on a wider phone it takes less). Whatever sits
// at the top of an upright screen goes below it.
struct BannerSpace {
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 150.0f;
};
