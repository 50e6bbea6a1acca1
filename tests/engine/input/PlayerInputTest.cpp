/*
 * Checks how player input turns device events into move, look, jump and sprint calls on the
 * receivers of its object. A recording receiver stores the last values and counts the calls, so
 * tests can tell a changed value from a repeated one. Events and on-screen controls are fed in
 * first, then a frame delivers them before the updates run. The device used last decides the
 * control scheme, and with it which source the values come from.
 */
#include <cmath>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/PlayerInputReceiver.h"

namespace input_test {
namespace {

using engine::PlayerInput;
using engine::TouchPhase;

// Records what it is told, like the game's input-state component.
class RecordedInputs : public engine::Behaviour<RecordedInputs>, public engine::PlayerInputReceiver {
public:
    glm::vec2 move{0.0f};
    glm::vec2 look{0.0f};
    bool jump = false;
    bool sprint = false;
    int moveCalls = 0;
    int lookCalls = 0;
    int jumpCalls = 0;
    // The move its Update saw: delivery comes before the frame's updates.
    glm::vec2 moveInUpdate{0.0f};

    void OnMove(glm::vec2 value) override {
        move = value;
        ++moveCalls;
    }
    void OnLook(glm::vec2 value) override {
        look = value;
        ++lookCalls;
    }
    void OnJump(bool pressed) override {
        jump = pressed;
        ++jumpCalls;
    }
    void OnSprint(bool pressed) override { sprint = pressed; }
    void Update() override { moveInUpdate = move; }

    // Leaves out sprint, which has no counter.
    int Calls() const { return moveCalls + lookCalls + jumpCalls; }
};

class PlayerInputTest : public InputTest {
protected:
    void SetUp() override {
        // The base must go first: it starts the input system that this component reads.
        InputTest::SetUp();
        engine::GameObject* player = engine::GameObject::Create("Player");
        playerInput = player->AddComponent<PlayerInput>();
        inputs = player->AddComponent<RecordedInputs>();
        // The first delivery happens here, so tests begin with one call each for move, look and
        // jump already counted.
        Frame();
    }

    static void TouchAt(int finger, TouchPhase phase, glm::vec2 position) {
        InputSystem::SimulateTouch(finger, phase, position);
    }

    PlayerInput* playerInput = nullptr;
    RecordedInputs* inputs = nullptr;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST_F(PlayerInputTest, StartsWithKeyboardMouseAndSendsEveryValueOnce) {
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
    EXPECT_EQ(inputs->moveCalls, 1);
    EXPECT_EQ(inputs->jumpCalls, 1);
    EXPECT_EQ(inputs->lookCalls, 1);
}

TEST_F(PlayerInputTest, KeyboardActionsReachTheReceiverBeforeTheFramesUpdates) {
    // Two keys would give (1,1) with length 1.41; the move is limited to length 1, which makes
    // each part about 0.707.
    const float diagonal = 1.0f / std::sqrt(2.0f);
    struct Case {
        std::vector<KeyCode> keys;
        glm::vec2 move;
    };
    const Case cases[] = {
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::DownArrow}, {0, -1}},
        {{KeyCode::W, KeyCode::D}, {diagonal, diagonal}},
        {{KeyCode::S, KeyCode::LeftArrow}, {-diagonal, -diagonal}},
        {{KeyCode::W, KeyCode::S}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) Press(key);
        Frame();
        SCOPED_TRACE(engine::ToString(c.keys[0]));
        ExpectVec(inputs->move, c.move, "move");
        // Equal to the delivered move only if the receiver was called before Update in this same
        // frame.
        ExpectVec(inputs->moveInUpdate, c.move, "move seen in Update of the same frame");
        for (KeyCode key : c.keys) Release(key);
        Frame();
        ExpectVec(inputs->move, {0, 0}, "released");
    }
    Press(KeyCode::Space);
    Press(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(inputs->jump);
    EXPECT_TRUE(inputs->sprint);
    Release(KeyCode::Space);
    Frame();
    EXPECT_FALSE(inputs->jump);
    EXPECT_TRUE(inputs->sprint);
}

TEST_F(PlayerInputTest, ChangedValuesAreSentOnceAndLookEveryFrame) {
    Press(KeyCode::W);
    for (int i = 0; i < 3; ++i) Frame();
    // Move is sent on change: one call from SetUp and one for the press, none for the frames in
    // which W stays held. Look goes out each frame, so one call plus three makes four.
    EXPECT_EQ(inputs->moveCalls, 2) << "the first values, then the change";
    EXPECT_EQ(inputs->lookCalls, 4);

    InputSystem::SimulateMouseMove({12.0f, 5.0f});
    Frame();
    // Pointer movement has y up and look has y down, hence the changed sign.
    ExpectVec(inputs->look, {12.0f, -5.0f}, "pixels, y down: the mouse moved up looks up");
    Frame();
    ExpectVec(inputs->look, {0, 0}, "look rests when the mouse does");
}

TEST_F(PlayerInputTest, TouchSchemeTakesTheOnScreenControls) {
    playerInput->SetVirtualMove({0.3f, 0.4f});
    playerInput->SetVirtualButton("Jump", true);
    playerInput->SetVirtualLook({4.0f, 1.0f});
    playerInput->SetVirtualLook({1.0f, 1.0f});
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "Touch");
    ExpectVec(inputs->move, {0.3f, 0.4f}, "stick");
    EXPECT_TRUE(inputs->jump);
    // The two drags are summed to (4+1, 1+1) and passed on without flipping y, unlike mouse
    // movement.
    ExpectVec(inputs->look, {5.0f, 2.0f}, "drags of the frame add up");
    Frame();
    ExpectVec(inputs->look, {0, 0}, "a drag is spent once delivered");
    ExpectVec(inputs->move, {0.3f, 0.4f}, "the stick stays until moved");

    playerInput->SetVirtualMove({3.0f, 4.0f});
    Frame();
    // (3,4) has length 5 and is divided by it. The earlier (0.3,0.4) has length 0.5 and passed
    // unchanged, so short moves aren't stretched to 1.
    ExpectVec(inputs->move, {0.6f, 0.8f}, "limited to length 1");
}

TEST_F(PlayerInputTest, FingerDraggedFromTheLookAreaTurnsTheView) {
    const glm::vec2 screen = input->screenSize();
    // Where a finger first touches decides whether it turns the view; its later position doesn't.
    TouchAt(1, TouchPhase::Began, {screen.x * 0.75f, screen.y * 0.5f});  // right half: look
    TouchAt(2, TouchPhase::Began, {screen.x * 0.25f, screen.y * 0.5f});  // left half: the stick's
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "Touch");
    TouchAt(1, TouchPhase::Moved, {screen.x * 0.75f + 10.0f, screen.y * 0.5f + 4.0f});
    TouchAt(2, TouchPhase::Moved, {screen.x * 0.25f + 50.0f, screen.y * 0.5f});
    Frame();
    // The second finger's 50 pixels are left out, and y is flipped as for the mouse.
    ExpectVec(inputs->look, {10.0f, -4.0f}, "only the finger from the look area");

    // An area without size also stops the finger that is already dragging, whose next 20 pixels
    // have no effect.
    playerInput->SetTouchLookArea(glm::vec4(0.0f));
    TouchAt(1, TouchPhase::Moved, {screen.x * 0.75f + 30.0f, screen.y * 0.5f});
    Frame();
    ExpectVec(inputs->look, {0, 0}, "look area turned off");
}

TEST_F(PlayerInputTest, SchemeFollowsTheDeviceUsedLast) {
    playerInput->SetVirtualMove({0.0f, 1.0f});
    Frame();
    ASSERT_EQ(playerInput->currentControlScheme(), "Touch");

    Press(KeyCode::D);
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
    // The stick still holds (0,1), but its value is ignored under the keyboard scheme.
    ExpectVec(inputs->move, {1, 0}, "the keyboard's move, not the stick's");

    TouchAt(1, TouchPhase::Began, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "Touch");
    // A touch anywhere is enough to switch, and the stored stick value counts again although D is
    // still held.
    ExpectVec(inputs->move, {0, 1}, "back to the stick");

    InputSystem::SimulateMouseMove({1.0f, 0.0f});
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");

    // Setting the stick to the value it already has must not take the scheme back, as a control
    // may report its position repeatedly.
    playerInput->SetVirtualMove({0.0f, 1.0f});  // unchanged: no use of the stick
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
}

TEST_F(PlayerInputTest, SchemeCanBeForcedUntilTheOtherDeviceIsUsed) {
    playerInput->SwitchCurrentControlScheme("Touch");
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "Touch");
    playerInput->SwitchCurrentControlScheme("Gamepad");
    // An unknown name is refused with an error and leaves the current scheme in place.
    EXPECT_EQ(playerInput->currentControlScheme(), "Touch");
    EXPECT_TRUE(engine::Debug::Contains("no control scheme 'Gamepad'", engine::LogLevel::Error));
    Press(KeyCode::W);
    Frame();
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
}

TEST_F(PlayerInputTest, DisabledOrInactiveItWritesNothing) {
    const int before = inputs->Calls();
    playerInput->SetEnabled(false);
    Press(KeyCode::W);
    InputSystem::SimulateMouseMove({5.0f, 5.0f});
    // Given while the component is disabled; it must be dropped, not kept for later.
    playerInput->SetVirtualLook({9.0f, 9.0f});
    Frame();
    Frame();
    EXPECT_EQ(inputs->Calls(), before);

    playerInput->SetEnabled(true);
    // Enabled again but on an inactive object, which has to be just as silent.
    playerInput->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(inputs->Calls(), before);

    playerInput->gameObject()->SetActive(true);
    Frame();
    // W is still held from before, and its current state is delivered without a new press.
    ExpectVec(inputs->move, {0, 1}, "enabled again: the current values");
    ExpectVec(inputs->look, {0, 0}, "no drag saved up while disabled");
    // One call from SetUp and one now: coming back sends jump again although it never changed.
    EXPECT_EQ(inputs->jumpCalls, 2);
}

TEST_F(PlayerInputTest, UnknownVirtualButtonIsAnError) {
    playerInput->SetVirtualButton("Fire", true);
    EXPECT_TRUE(engine::Debug::Contains("no button action 'Fire'", engine::LogLevel::Error));
    Frame();
    // The refused button doesn't count as using the on-screen controls, so the scheme stays.
    EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
}

TEST_F(PlayerInputTest, EveryReceiverOnTheObjectIsTold) {
    // Added after player input has already delivered once, so receivers that join later are
    // reached too.
    auto* second = playerInput->gameObject()->AddComponent<RecordedInputs>();
    Press(KeyCode::W);
    Frame();
    ExpectVec(second->move, {0, 1}, "second receiver");
    ExpectVec(inputs->move, {0, 1}, "first receiver");
}

}  // namespace
}  // namespace input_test
