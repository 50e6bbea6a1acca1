#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Common/PhoneLayout.h"
#include "Scenes/Player/MobileControls.h"
#include "Scripts/Player/CharacterInputs.h"
#include "Support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

namespace player_test {
namespace {

using engine::EventSystem;

// The touch controls on a 1920 x 1080 phone driving a player's input.
class MobileControlsTest : public ::testing::Test {
protected:
    MobileControlsTest() {
        engine::InputSystem::Init()->SetTouchOnly(true);
        engine::UISystem::Init();
        engine::UISystem::SetHeadlessScreenSize({1920.0f, 1080.0f});
        engine::GameObject* player = engine::GameObject::Create("Player");
        input = player->AddComponent<engine::PlayerInput>();
        inputs = player->AddComponent<CharacterInputs>();
        panel = MobileControls::Create(engine::UIFactory::ShortSideCanvas("Canvas Mobile"), input, [this] { ++menuOpened; });
        Frame();
    }
    ~MobileControlsTest() override {
        engine::UISystem::SetHeadlessScreenSize({1280.0f, 720.0f});
    }
    void Frame() { eng.Step(1.0f / 60.0f); }

    // Where the controls sit: the stick 90 units in from the bottom-left
    // corner, the buttons from the bottom-right, in screen pixels from the top left.
    static constexpr glm::vec2 kStick{240.0f, 840.0f};
    static constexpr glm::vec2 kJump{1735.0f, 895.0f};
    static constexpr glm::vec2 kSprint{1455.0f, 895.0f};
    static constexpr glm::vec2 kRide{1735.0f, 705.0f};
    static constexpr glm::vec2 kMenu{111.0f, 111.0f};

    // Whether a finger going down at point would land on the named control
    // (or on its caption).
    static bool Reaches(const glm::vec2& point, const std::string& control) {
        const std::vector<engine::RaycastResult> hits = EventSystem::RaycastAll(point);
        for (engine::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t; t = t->parent())
            if (t->gameObject()->name() == control) return true;
        return false;
    }

    engine::Engine eng;
    int menuOpened = 0;
    engine::PlayerInput* input = nullptr;
    CharacterInputs* inputs = nullptr;
    engine::GameObject* panel = nullptr;
    LogCapture capturedLog;
};

TEST_F(MobileControlsTest, StickButtonsAndLookAreaReachCharacterInputs) {
    EventSystem::SimulatePointerDown(0, kStick);
    EventSystem::SimulatePointerMove(0, kStick + glm::vec2(0.0f, -85.0f));  // pushed fully away
    EventSystem::SimulatePointerDown(1, kJump);
    EventSystem::SimulatePointerDown(2, kSprint);
    EventSystem::SimulatePointerDown(3, {1300.0f, 400.0f});
    EventSystem::SimulatePointerMove(3, {1330.0f, 390.0f});  // right and up
    Frame();
    EXPECT_EQ(input->currentControlScheme(), "Touch");
    EXPECT_NEAR(inputs->move.x, 0.0f, 1e-5f);
    EXPECT_NEAR(inputs->move.y, 1.0f, 1e-5f);
    EXPECT_TRUE(inputs->jump);
    EXPECT_TRUE(inputs->sprint);
    EXPECT_GT(inputs->look.x, 0.0f);
    EXPECT_LT(inputs->look.y, 0.0f) << "dragging up looks up: a negative pitch";

    EventSystem::SimulatePointerUp(0, kStick);
    EventSystem::SimulatePointerUp(1, kJump);
    Frame();
    EXPECT_EQ(inputs->move, glm::vec2(0.0f));
    EXPECT_FALSE(inputs->jump);
    EXPECT_EQ(inputs->look, glm::vec2(0.0f)) << "look lasts one frame";
}

TEST_F(MobileControlsTest, TheRideButtonPressesAndReleasesTheEKey) {
    // The key goes down, and up, within a few frames of the finger, once each.
    auto framesUntil = [this](bool (*query)(engine::KeyCode)) {
        for (int frame = 1; frame <= 4; ++frame) {
            Frame();
            if (query(engine::KeyCode::E)) return frame;
        }
        return 0;
    };
    EventSystem::SimulatePointerDown(0, kRide);
    EXPECT_GT(framesUntil(engine::Input::GetKeyDown), 0);
    Frame();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::E));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::E));
    EXPECT_FALSE(inputs->jump) << "the jump button lies below it";
    EventSystem::SimulatePointerUp(0, kRide);
    EXPECT_GT(framesUntil(engine::Input::GetKeyUp), 0);
}

TEST_F(MobileControlsTest, ThePlayerInputsOwnLookAreaGivesWayAndHidingReleasesEverything) {
    EXPECT_EQ(input->touchLookArea().z, 0.0f);
    EventSystem::SimulatePointerDown(0, kStick);
    EventSystem::SimulatePointerMove(0, kStick + glm::vec2(85.0f, 0.0f));
    Frame();
    EXPECT_NEAR(inputs->move.x, 1.0f, 1e-5f);
    panel->SetActive(false);
    Frame();
    EXPECT_EQ(inputs->move, glm::vec2(0.0f));
}

TEST_F(MobileControlsTest, TheMenuButtonKeepsClearOfTheBannerAndATapOpensTheMenu) {
    // Sideways, in the top-left corner, beside the banner at the top centre.
    ASSERT_TRUE(Reaches(kMenu, MobileControls::kMenuButton));
    EventSystem::SimulatePointerDown(0, kMenu);
    EventSystem::SimulatePointerUp(0, kMenu);
    EXPECT_EQ(menuOpened, 1);
    EXPECT_FALSE(inputs->jump);

    // Upright, the banner spans the top: the button moves down below it.
    engine::UISystem::SetHeadlessScreenSize({1080.0f, 2400.0f});
    Frame();
    engine::GameObject* button = panel->transform()->Find(MobileControls::kMenuButton)->gameObject();
    const engine::Rect rect = engine::RectTransform::ScreenRectOf(*button);
    EXPECT_GE(rect.y, PhoneLayout::kBannerHeight);
    EXPECT_FALSE(Reaches(kMenu, MobileControls::kMenuButton));
    EventSystem::SimulatePointerDown(1, rect.center());
    EventSystem::SimulatePointerUp(1, rect.center());
    EXPECT_EQ(menuOpened, 2);
}

// On a computer the controls show from a finger's touch until the keyboard
// or the mouse is used; hidden, they take no fingers.
TEST_F(MobileControlsTest, OnAComputerTheControlsFollowTheDeviceUsedLast) {
    engine::InputSystem::Current()->SetTouchOnly(false);
    Frame();
    EXPECT_FALSE(Reaches(kStick, MobileControls::kMoveStick)) << "no touch yet";
    const auto touch = [this](engine::TouchPhase phase) {
        engine::InputSystem::SimulateTouch(7, phase, {900.0f, 500.0f});
        Frame();
    };
    touch(engine::TouchPhase::Began);
    EXPECT_TRUE(Reaches(kStick, MobileControls::kMoveStick));
    touch(engine::TouchPhase::Ended);
    EXPECT_TRUE(Reaches(kStick, MobileControls::kMoveStick)) << "lifting the finger keeps them";

    // The ride button presses E for the finger: that is no use of the keyboard.
    EventSystem::SimulatePointerDown(0, kRide);
    Frame();
    Frame();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::E));
    EXPECT_TRUE(Reaches(kJump, MobileControls::kJumpButton));
    EventSystem::SimulatePointerUp(0, kRide);
    Frame();

    struct Device {
        const char* name;
        std::function<void()> use;
    };
    const Device devices[] = {
        {"a key", [] { engine::InputSystem::SimulateKey(engine::KeyCode::W, true); }},
        {"the mouse moving", [] { engine::InputSystem::SimulateMouseMove({4.0f, 0.0f}); }},
        {"a mouse button", [] { engine::InputSystem::SimulateMouseButton(0, true); }},
    };
    for (const Device& device : devices) {
        device.use();
        Frame();
        EXPECT_FALSE(Reaches(kStick, MobileControls::kMoveStick)) << device.name;
        EXPECT_FALSE(Reaches(kMenu, MobileControls::kMenuButton)) << device.name;
        touch(engine::TouchPhase::Began);
        EXPECT_TRUE(Reaches(kStick, MobileControls::kMoveStick)) << device.name;
        touch(engine::TouchPhase::Ended);
    }
}

TEST(MobileControlsWithoutInputTest, ReportsTheMissingPiecesAndDoesNotCrash) {
    engine::Engine eng;
    const LogCapture capturedLog;
    engine::UISystem::Init();
    EXPECT_EQ(MobileControls::Create(nullptr, nullptr), nullptr);
    EXPECT_NE(MobileControls::Create(engine::UIFactory::Canvas("Canvas"), nullptr), nullptr);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 2);
    engine::EventSystem::SimulatePointerDown(0, {240.0f, 840.0f});
}

}  // namespace
}  // namespace player_test
