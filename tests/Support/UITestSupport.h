#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

namespace ui_test {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Debug;
using engine::EventSystem;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::UIFactory;
using engine::UISystem;

// An engine with the interface system and no window; the headless screen
// is 1920 x 1080 unless a test sets another.
class UITest : public ::testing::Test {
protected:
    ~UITest() override {
        UISystem::SetHeadlessScreenSize({1280.0f, 720.0f});
    }

    void SetUp() override {
        ui = UISystem::Init();
        ASSERT_NE(ui, nullptr);
        UISystem::SetHeadlessScreenSize({1920.0f, 1080.0f});
    }

    // A canvas whose units are pixels at 1920 x 1080.
    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        return UIFactory::Canvas(name, sortingOrder);
    }

    // An element with a raycast-target image, centred at a point of its
    // parent's rectangle (pixels from the parent's top-left corner on the
    // reference screen).
    engine::Image* Box(GameObject* parent, const std::string& name, const glm::vec2& center, const glm::vec2& size) {
        return UIFactory::Image(parent, name, glm::vec4(1.0f), {0.0f, 0.0f}, center - size * 0.5f, size);
    }

    static std::vector<std::string> NamesAt(const glm::vec2& point) {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(point)) names.push_back(hit.gameObject->name());
        return names;
    }

    void Frame() { eng.Step(1.0f / 60.0f); }

    engine::Engine eng;
    UISystem* ui = nullptr;
    LogCapture capturedLog;
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace ui_test
