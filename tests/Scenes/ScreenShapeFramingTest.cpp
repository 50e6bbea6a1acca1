#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Scenes/Player/ScreenShapeFraming.h"

namespace player_test {
namespace {

float HorizontalFov(float verticalFov, float aspect) {
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(verticalFov) * 0.5f) * aspect));
}

// Sideways the lens is left as set; upright, the view across stays at 45
// degrees and the shoulder comes in with the width.
TEST(ScreenShapeFramingTest, AnUprightScreenWidensTheViewAndCentresTheCharacter) {
    struct Case {
        const char* screen;
        float aspect;
        bool widened;
    };
    for (const Case c : {Case{"16:9", 16.0f / 9.0f, false}, Case{"21:9", 21.0f / 9.0f, false},
                         Case{"4:3", 4.0f / 3.0f, false}, Case{"9:16", 9.0f / 16.0f, true},
                         Case{"9:20", 9.0f / 20.0f, true}}) {
        const float vertical = ScreenShapeFraming::VerticalFovFor(c.aspect, 60.0f, 45.0f);
        if (c.widened) {
            EXPECT_GT(vertical, 60.0f) << c.screen;
            EXPECT_NEAR(HorizontalFov(vertical, c.aspect), 45.0f, 1e-3f) << c.screen;
        } else {
            EXPECT_EQ(vertical, 60.0f) << c.screen;
        }
        const float share = std::min(c.aspect / (16.0f / 9.0f), 1.0f);
        EXPECT_NEAR(ScreenShapeFraming::ShoulderShareFor(c.aspect), share, 1e-5f) << c.screen;
    }
    EXPECT_EQ(ScreenShapeFraming::VerticalFovFor(0.0f, 60.0f, 45.0f), 60.0f) << "no screen yet";
    EXPECT_EQ(ScreenShapeFraming::VerticalFovFor(0.05f, 60.0f, 45.0f), 120.0f) << "a sliver is capped";
}

}  // namespace
}  // namespace player_test
