/*
 * Answers game code's polling from the running InputSystem: keys, mouse buttons, pointer and touch
 * list come from its InputFrameState, axes and named buttons from the system itself. Each call
 * looks the system up again through Frame() or System(). With none running the answers are false,
 * zero or an empty Touch, and one warning is logged for the process.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// The pointer leads into the current system, so use it within the call and do not store it.
const InputFrameState* Frame() {
    if (InputSystem* system = InputSystem::Current()) return &system->frame();
    static bool reported = false;
    if (!reported) Debug::LogWarning("Input: no input system is running; nothing reads as pressed");
    reported = true;
    return nullptr;
}

// Goes through Frame() for its one-time warning, so axis and button queries report a missing
// system too.
InputSystem* System() { return Frame() ? InputSystem::Current() : nullptr; }

// The code to look up; 0 (never pressed) for a value that names no key.
int Code(KeyCode key) {
    // KeyCode::None passes without an error, so a binding left at None can be polled quietly.
    if (IsKnownKey(key) || key == KeyCode::None) return static_cast<int>(key);
    static std::set<int> reported;  // asked every frame: say it once
    // insert().second is true just for a value not yet in the set, so two different bad codes give
    // two errors however often they are polled.
    if (reported.insert(static_cast<int>(key)).second)
        Debug::LogError("Input: " + std::to_string(static_cast<int>(key)) + " is no key code");
    return 0;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputFrameState* frame = Frame();
    // The null test comes first: without a system Code() does not run, and a bad key is not
    // reported.
    return frame && frame->KeyHeld(Code(key));
}

bool Input::GetKeyDown(KeyCode key) {
    const InputFrameState* frame = Frame();
    return frame && frame->KeyDown(Code(key));
}

bool Input::GetKeyUp(KeyCode key) {
    const InputFrameState* frame = Frame();
    return frame && frame->KeyUp(Code(key));
}

bool Input::anyKeyDown() {
    const InputFrameState* frame = Frame();
    return frame && frame->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    const InputFrameState* frame = Frame();
    return frame && frame->ButtonHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputFrameState* frame = Frame();
    return frame && frame->ButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputFrameState* frame = Frame();
    return frame && frame->ButtonUp(button);
}

glm::vec2 Input::mousePosition() {
    const InputFrameState* frame = Frame();
    return frame ? frame->mousePosition() : glm::vec2(0.0f);
}

glm::vec2 Input::mouseDelta() {
    const InputFrameState* frame = Frame();
    return frame ? frame->mouseDelta() : glm::vec2(0.0f);
}

glm::vec2 Input::mouseScrollDelta() {
    const InputFrameState* frame = Frame();
    return frame ? frame->scrollDelta() : glm::vec2(0.0f);
}

bool Input::touchInUse() {
    const InputSystem* system = System();
    return system && system->touchInUse();
}

int Input::touchCount() {
    const InputFrameState* frame = Frame();
    return frame ? static_cast<int>(frame->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // Without a system touchCount() is 0, so any index is refused here and the Frame() call below
    // has a state to read. With two touches, 0 and 1 are valid.
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                        std::to_string(touchCount()) + " touches)");
        return Touch{};
    }
    return Frame()->touches()[index];
}

float Input::GetAxis(const std::string& axisName) {
    // Names are resolved by the system, not by the frame state, so the axis and named button
    // queries need System().
    InputSystem* system = System();
    return system ? system->Axis(axisName) : 0.0f;
}

float Input::GetAxisRaw(const std::string& axisName) {
    InputSystem* system = System();
    return system ? system->AxisRaw(axisName) : 0.0f;
}

bool Input::GetButton(const std::string& buttonName) {
    InputSystem* system = System();
    return system && system->Button(buttonName);
}

bool Input::GetButtonDown(const std::string& buttonName) {
    InputSystem* system = System();
    return system && system->ButtonDown(buttonName);
}

bool Input::GetButtonUp(const std::string& buttonName) {
    InputSystem* system = System();
    return system && system->ButtonUp(buttonName);
}

}  // namespace engine
