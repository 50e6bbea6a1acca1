#pragma once

// Measures the screens share, in units of a canvas whose shorter side is
// 1080 units (UIFactory::ShortSideCanvas). They are made for the narrowest
// common phone, 360 dp across, where one dp is 3 units: any wider phone
// gives each dp fewer units, so what fits there fits everywhere.
struct PhoneLayout {
    // A touch target's height: 50 dp there, above the 48 dp a finger needs.
    static constexpr float kButtonHeight = 150.0f;
    // The advert banner at the top centre, 320 x 50 dp there. Whatever sits
    // at the top of an upright screen goes below it.
    static constexpr float kBannerWidth = 960.0f;
    static constexpr float kBannerHeight = 150.0f;
};
