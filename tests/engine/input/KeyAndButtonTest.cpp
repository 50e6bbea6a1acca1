/*
 * Checks the per-frame answers for keys, mouse buttons, pointer, focus and cursor. Simulated
 * events wait in a queue until a frame begins; from then on the answers stay fixed until the next
 * frame. Most tests therefore alternate between queuing events and running a frame, then compare
 * the down, held and up states. Two small components query from inside a frame to show that its
 * callbacks agree. The last tests do without the fixture, to cover an engine with no input system
 * and the key names.
 */
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "Support/LogCapture.h"
#include "engine/input/Cursor.h"
#include "engine/input/MouseButton.h"

namespace input_test {
namespace {

// Down and up are true for a single frame each, at the change; held is true from the frame of the
// press up to, but not including, the frame of the release.
struct KeyFrame {
    bool down, held, up;
};

KeyFrame Sample(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

// The text names the moment being checked, because one test calls this several times and a failure
// would otherwise not tell which.
void ExpectKey(KeyCode key, KeyFrame expected, const std::string& when) {
    const KeyFrame actual = Sample(key);
    EXPECT_EQ(actual.down, expected.down) << when << ": down";
    EXPECT_EQ(actual.held, expected.held) << when << ": held";
    EXPECT_EQ(actual.up, expected.up) << when << ": up";
}

TEST_F(InputTest, KeyGoesDownIsHeldAndComesUpInSuccessiveFrames) {
    Press(KeyCode::W);
    // Queuing alone changes no answer.
    ExpectKey(KeyCode::W, {false, false, false}, "queued, before the next frame");
    Frame();
    ExpectKey(KeyCode::W, {true, true, false}, "frame of the press");
    Frame();
    ExpectKey(KeyCode::W, {false, true, false}, "held");
    Release(KeyCode::W);
    Frame();
    ExpectKey(KeyCode::W, {false, false, true}, "frame of the release");
    Frame();
    ExpectKey(KeyCode::W, {false, false, false}, "after");
    ExpectKey(KeyCode::S, {false, false, false}, "another key");
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesShowInTwoFrames) {
    Press(KeyCode::Space);
    Release(KeyCode::Space);
    Press(KeyCode::E);
    Frame();
    // A tap shorter than a frame would vanish if both events were applied together. The release is
    // put off to the next frame, so the press can be seen.
    ExpectKey(KeyCode::Space, {true, true, false}, "first frame");
    // Only the tapped key waits; an event for another key queued behind it still gets through in
    // this frame.
    ExpectKey(KeyCode::E, {true, true, false}, "a key pressed after the tap is not held back");
    Frame();
    ExpectKey(KeyCode::Space, {false, false, true}, "second frame");
    Frame();
    ExpectKey(KeyCode::Space, {false, false, false}, "third frame");
}

TEST_F(InputTest, RepeatedPressWithoutReleaseIsOnePress) {
    Press(KeyCode::A);
    Press(KeyCode::A);
    Frame();
    Press(KeyCode::A);
    Frame();
    // A repeat taken for a new press would show down as true here.
    ExpectKey(KeyCode::A, {false, true, false}, "a second press of a held key");
}

// Every callback of a frame sees the same answer, also the physics steps.
class KeyWatcher : public engine::Behaviour<KeyWatcher> {
public:
    std::vector<std::string> seen;
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

private:
    // Records the phase only when the key reads as just pressed, so the list shows which callbacks
    // saw the press and how often.
    void Note(const char* phase) {
        if (Input::GetKeyDown(KeyCode::E)) seen.push_back(phase);
    }
};

TEST_F(InputTest, AnswersHoldForTheWholeFrame) {
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    // Gets the watcher's first frame over before the key is pressed.
    Frame(0.04f);
    Press(KeyCode::E);
    Frame(0.04f);  // two physics steps
    // Both physics steps of the frame see the press, as do the two update phases. A press used in
    // FixedUpdate can thus act twice in a long frame.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"fixed", "fixed", "update", "late"}));
    watcher->seen.clear();
    Frame(0.04f);
    EXPECT_TRUE(watcher->seen.empty());
}

// Simulated from inside a frame: seen from the next one.
class LatePresser : public engine::Behaviour<LatePresser> {
public:
    // Starts as true, so the test also fails if Update never runs.
    bool sawInSameFrame = true;
    void Update() override {
        InputSystem::SimulateKey(KeyCode::P, true);
        sawInSameFrame = Input::GetKeyDown(KeyCode::P);
        // Switches itself off after one press, so later frames add no further events.
        SetEnabled(false);
    }
};

TEST_F(InputTest, EventsArrivingDuringAFrameWaitForTheNext) {
    auto* presser = engine::GameObject::Create("Presser")->AddComponent<LatePresser>();
    Frame();
    EXPECT_FALSE(presser->sawInSameFrame);
    // Still not down after the frame has ended: the event is taken in when the next one begins.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
}

TEST_F(InputTest, MouseButtonsGoDownAndUpByIndex) {
    for (int button = 0; button < engine::kMouseButtonCount; ++button) {
        SCOPED_TRACE(button);
        InputSystem::SimulateMouseButton(button, true);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(button));
        EXPECT_TRUE(Input::GetMouseButton(button));
        // The neighbouring button must stay up; the modulo wraps the last button round to the
        // first.
        EXPECT_FALSE(Input::GetMouseButton((button + 1) % engine::kMouseButtonCount));
        InputSystem::SimulateMouseButton(button, false);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(button));
        EXPECT_FALSE(Input::GetMouseButton(button));
    }
    EXPECT_FALSE(Input::GetMouseButton(engine::MouseButton::Left));
}

TEST_F(InputTest, UnknownKeysAndButtonsAreRefusedWithAnError) {
    InputSystem::SimulateMouseButton(7, true);
    InputSystem::SimulateKey(static_cast<KeyCode>(300), true);
    // Counted before any frame runs, so the refusal comes from the simulate calls themselves and
    // not from later processing.
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 2);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(7));
    // Queries with an index out of range answer false, for negative ones too.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(300)));
    EXPECT_TRUE(engine::Debug::Contains("300 is no key code", engine::LogLevel::Error));
}

TEST_F(InputTest, AnyKeyDownOnlyInTheFrameOfAPress) {
    Frame();
    EXPECT_FALSE(Input::anyKeyDown());
    Press(KeyCode::F5);
    Frame();
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::anyKeyDown()) << "held is not down";
    InputSystem::SimulateMouseButton(1, true);
    Frame();
    // F5 is still held here, so a new press counts even while another key is down.
    EXPECT_TRUE(Input::anyKeyDown()) << "mouse buttons count";
}

TEST_F(InputTest, PointerMovesInPixelsWithYUp) {
    InputSystem::SimulateMousePosition({100.0f, 200.0f});
    Frame();
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100.0f, 200.0f));
    InputSystem::SimulateMouseMove({5.0f, -3.0f});
    InputSystem::SimulateMouseMove({1.0f, 1.0f});
    InputSystem::SimulateMouseScroll({0.0f, 2.0f});
    Frame();
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(6.0f, -2.0f)) << "moves within a frame add up";
    // The position moves along with the summed delta: 100 + 6 = 106 and 200 - 2 = 198.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(106.0f, 198.0f));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0.0f, 2.0f));
    Frame();
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0.0f));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0.0f));
    // Deltas fall back to zero in a frame without movement, but the position stays.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(106.0f, 198.0f));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndButtons) {
    Press(KeyCode::W);
    InputSystem::SimulateMouseButton(0, true);
    Frame();
    // Stands in for the release events that a window without focus may not deliver; without it, W
    // would stay held.
    InputSystem::SimulateFocusLost();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Release(KeyCode::W);  // the window's late release changes nothing
    Frame();
    // The key is already up, so the late release must not produce a second up.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, CursorSettingsAreKeptHeadless) {
    using engine::Cursor;
    using engine::CursorLockMode;
    // Ends with None, so the cursor is left unlocked.
    for (CursorLockMode mode : {CursorLockMode::Locked, CursorLockMode::Confined, CursorLockMode::None}) {
        Cursor::SetLockState(mode);
        EXPECT_EQ(Cursor::lockState(), mode) << engine::ToString(mode);
    }
    Cursor::SetVisible(false);
    EXPECT_FALSE(Cursor::visible());
    Cursor::SetVisible(true);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0);
}

// Uses TEST rather than the fixture, whose SetUp would start the input system.
TEST(InputWithoutSystem, QueriesAnswerNothingPressed) {
    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    const LogCapture capturedLog;
    engine::Engine eng;
    InputSystem::SimulateKey(KeyCode::W, true);
    EXPECT_TRUE(engine::Debug::Contains("no input system is running", engine::LogLevel::Error));
    eng.Step(1.0f / 60.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyCodeNames, NameKeysByPosition) {
    EXPECT_STREQ(engine::ToString(KeyCode::W), "W");
    EXPECT_STREQ(engine::ToString(KeyCode::Alpha0), "Alpha0");
    EXPECT_STREQ(engine::ToString(KeyCode::Alpha1), "Alpha1");
    EXPECT_STREQ(engine::ToString(KeyCode::F12), "F12");
    EXPECT_STREQ(engine::ToString(KeyCode::LeftShift), "LeftShift");
    // Numbers that belong to no key get a fixed name instead of a null pointer.
    EXPECT_STREQ(engine::ToString(static_cast<KeyCode>(100)), "Unknown");
    // None has an enumerator but doesn't count as a key.
    EXPECT_FALSE(engine::IsKnownKey(KeyCode::None));
}

}  // namespace
}  // namespace input_test
