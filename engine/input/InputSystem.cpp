/*
 * Window events and the Simulate calls both end in Enqueue, so one queue carries them in arrival
 * order. Once a frame SampleInput pumps the window, hands the queue to frame_, moves the axis
 * values and then delivers to the player inputs; each step reads what the one before produced, so
 * the order must stay. Named axes and buttons are settings laid over that latched state: Axis
 * returns the value stored by the last update, while AxisRaw and the button queries read frame_
 * when asked. The Simulate calls find the system through the running engine and only log an error
 * when there is none.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/internal/WindowInputTranslator.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Leaves sensitivity and gravity at 3 per second, so a held key takes a third of a second to reach
// full deflection and as long to fall back.
InputAxis KeyAxis(const char* name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
    InputAxis axis;
    axis.name = name;
    axis.negativeKey = negative;
    axis.positiveKey = positive;
    axis.altNegativeKey = altNegative;
    axis.altPositiveKey = altPositive;
    return axis;
}

// The keys stay None, so used as a named button such an axis is never held. The result is not
// limited to 1: a movement of 20 pixels gives 2.0.
InputAxis MouseAxis(const char* name, InputAxisSource source) {
    InputAxis axis;
    axis.name = name;
    axis.source = source;
    axis.sensitivity = 0.1f;
    return axis;
}

std::vector<InputAxis> DefaultAxes() {
    InputAxis jump;
    jump.name = "Jump";
    jump.positiveKey = KeyCode::Space;
    // Fast enough to act as a switch: in a 16 ms frame the allowed step is 1000 * 0.016 = 16, far
    // more than the distance of 1, so the value lands on 0 or 1 at once.
    jump.gravity = 1000.0f;
    jump.sensitivity = 1000.0f;
    return {
        KeyAxis("Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow),
        KeyAxis("Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow),
        MouseAxis("Mouse X", InputAxisSource::MouseX),
        MouseAxis("Mouse Y", InputAxisSource::MouseY),
        jump,
    };
}

RawInputEvent Event(RawInputKind kind) {
    RawInputEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

// Null means no engine is running. The returned pointer does not own the system, so callers must
// not delete it or keep it past the engine's module.
InputSystem* InputSystem::Init() {
    if (!Engine::Exists()) {
        Debug::LogError("InputSystem::Init: no engine is running");
        return nullptr;
    }
    if (InputSystem* running = Current()) {
        Debug::LogWarning("InputSystem::Init: an input system is already running");
        return running;
    }
    Device::KeepBackButton();
    auto system = std::make_shared<InputSystem>();
    Engine::Current().AddModule(system);
    // Does nothing if there is no render system yet; SampleInput tries again each frame.
    system->ListenToWindow();
    return system.get();
}

InputSystem* InputSystem::Current() { return Engine::Exists() ? Engine::Current().GetModule<InputSystem>() : nullptr; }

// The touch-only flag starts from the platform constant and can be changed later through
// SetTouchOnly. Every default axis starts at rest, with value 0.
InputSystem::InputSystem() : touchOnly_(Device::kTouchOnly) {
    for (const InputAxis& axis : DefaultAxes()) axes_.push_back({axis});
}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Require(const char* caller) {
    InputSystem* system = Current();
    if (!system) Debug::LogError(std::string(caller) + ": no input system is running");
    return system;
}

// Can be called every frame: a non-zero windowListener_ means the callback is already registered,
// and a second one would queue each event twice. The callback captures this, so it must not
// outlive the system; StopListening takes it out.
void InputSystem::ListenToWindow() {
    RenderSystem* render = RenderSystem::Current();
    if (windowListener_ != 0 || !render) return;
    windowListener_ = render->windowEvents().Add([this](const WindowEvent& event) {
        // An event that translates to nothing is dropped here and never reaches the queue.
        if (auto translated = WindowInputTranslator::Translate(event, WindowInputTranslator::CurrentMetrics()))
            Enqueue(*translated);
    });
    Cursor::Apply();
}

// Without a render system there is no listener list to remove from, so only the id is reset. The 0
// lets a later ListenToWindow register again.
void InputSystem::StopListening() {
    RenderSystem* render = RenderSystem::Current();
    if (windowListener_ != 0 && render) render->windowEvents().Remove(windowListener_);
    windowListener_ = 0;
}

void InputSystem::Enqueue(const RawInputEvent& event) { queue_.push_back(event); }

void InputSystem::SampleInput() {
    // A render system started after this one: listen to its window now.
    ListenToWindow();
    // Must come before the latch: the pump calls the window listener, which fills queue_ for the
    // next line.
    if (RenderSystem* render = RenderSystem::Current()) render->SampleInput();
    frame_.Advance(queue_);
    // Unscaled time, so that axis smoothing keeps its speed whatever the game's time scale is.
    UpdateAxes(Time::unscaledDeltaTime());
    // Last, because receivers run game code that may query axes and keys and should find this
    // frame's values.
    PlayerInput::DeliverAll(*this);
}

void InputSystem::Shutdown() { StopListening(); }

// The two activity values are stamps where the larger is the later: touch 7 against keyboard and
// mouse 5 means touch. Equal stamps, as before any use, count as keyboard and mouse.
bool InputSystem::touchInUse() const {
    return touchOnly_ || frame_.touchActivity() > frame_.keyboardMouseActivity();
}

glm::vec2 InputSystem::screenSize() const { return WindowInputTranslator::CurrentMetrics().pixels; }

void InputSystem::SimulateKey(KeyCode key, bool down, bool byTouch) {
    InputSystem* system = Require("InputSystem::SimulateKey");
    if (!system) return;
    // Refuses None and the gaps between the named codes, so a simulated key event always carries a
    // code that KeyCode names.
    if (!IsKnownKey(key)) {
        Debug::LogError("InputSystem::SimulateKey: " + std::to_string(static_cast<int>(key)) + " is no key");
        return;
    }
    RawInputEvent event = Event(RawInputKind::Key);
    event.code = static_cast<int>(key);
    event.down = down;
    event.fromTouch = byTouch;
    system->Enqueue(event);
}

void InputSystem::SimulateMouseButton(int button, bool down) {
    InputSystem* system = Require("InputSystem::SimulateMouseButton");
    if (!system) return;
    if (!InputFrameState::IsButton(button)) {
        Debug::LogError("InputSystem::SimulateMouseButton: no mouse button " + std::to_string(button));
        return;
    }
    RawInputEvent event = Event(RawInputKind::MouseButton);
    event.code = button;
    event.down = down;
    // The click happens where the simulated pointer will be, not where the latched frame has it:
    // after SimulateMousePosition to (100, 50) a click in the same frame already carries (100,
    // 50).
    event.position = system->queuedPointer_;
    system->Enqueue(event);
}

void InputSystem::SimulateMouseMove(const glm::vec2& delta) {
    InputSystem* system = Require("InputSystem::SimulateMouseMove");
    if (!system) return;
    RawInputEvent event = Event(RawInputKind::MouseMotion);
    // Advanced at the call, not at the latch, so several moves in one frame add up and each event
    // carries its own end position. Window events leave queuedPointer_ alone; simulated moves go
    // on from the last simulated position, at first (0, 0).
    system->queuedPointer_ += delta;
    event.position = system->queuedPointer_;
    event.delta = delta;
    system->Enqueue(event);
}

// Turned into a move, so the event has a matching delta: from (10, 10) to (30, 5) it queues a
// delta of (20, -5). The same position again still queues a motion event, with a zero delta.
void InputSystem::SimulateMousePosition(const glm::vec2& position) {
    InputSystem* system = Require("InputSystem::SimulateMousePosition");
    if (system) SimulateMouseMove(position - system->queuedPointer_);
}

void InputSystem::SimulateMouseScroll(const glm::vec2& delta) {
    InputSystem* system = Require("InputSystem::SimulateMouseScroll");
    if (!system) return;
    RawInputEvent event = Event(RawInputKind::MouseWheel);
    event.delta = delta;
    system->Enqueue(event);
}

void InputSystem::SimulateTouch(int finger, TouchPhase phase, const glm::vec2& position) {
    InputSystem* system = Require("InputSystem::SimulateTouch");
    if (!system) return;
    if (phase == TouchPhase::Stationary) return;  // a finger held still sends nothing
    // With Stationary already returned, whatever is not Began, Moved or Ended becomes a cancel.
    const RawInputKind kind = phase == TouchPhase::Began   ? RawInputKind::FingerDown
                              : phase == TouchPhase::Moved ? RawInputKind::FingerMotion
                              : phase == TouchPhase::Ended ? RawInputKind::FingerUp
                                                           : RawInputKind::FingerCancel;
    RawInputEvent event = Event(kind);
    event.finger = finger;
    event.position = position;
    system->Enqueue(event);
}

void InputSystem::SimulateFocusLost() {
    if (InputSystem* system = Require("InputSystem::SimulateFocusLost")) system->Enqueue(Event(RawInputKind::FocusLost));
}

void InputSystem::DefineAxis(const InputAxis& axis) {
    if (axis.name.empty()) {
        Debug::LogError("InputSystem::DefineAxis: an axis needs a name");
        return;
    }
    reportedUnknownAxes_.erase(axis.name);
    if (AxisState* existing = FindAxis(axis.name)) {
        *existing = {axis};
        return;
    }
    axes_.push_back({axis});
}

// Names must match exactly, including case. The pointer leads into axes_, so it is good only until
// an axis is added, which may move the vector's storage.
InputSystem::AxisState* InputSystem::FindAxis(const std::string& name) {
    for (AxisState& state : axes_)
        if (state.settings.name == name) return &state;
    // Asked every frame: say it once.
    if (reportedUnknownAxes_.insert(name).second) Debug::LogError("Input axis '" + name + "' is not set up");
    return nullptr;
}

// Unset keys are None and are skipped. Two keys for the same direction do not add up: D with the
// right arrow gives 1, D with A gives 0.
float InputSystem::RawKeyAxis(const InputAxis& axis) const {
    auto held = [this](KeyCode key) { return key != KeyCode::None && frame_.KeyHeld(static_cast<int>(key)); };
    const float positive = held(axis.positiveKey) || held(axis.altPositiveKey) ? 1.0f : 0.0f;
    const float negative = held(axis.negativeKey) || held(axis.altNegativeKey) ? 1.0f : 0.0f;
    return positive - negative;
}

// Reads only the latched frame, so repeated calls between two latches give the same answer.
float InputSystem::RawValue(const AxisState& state) const {
    const InputAxis& axis = state.settings;
    switch (axis.source) {
        case InputAxisSource::MouseX: return frame_.mouseDelta().x * axis.sensitivity;
        case InputAxisSource::MouseY: return frame_.mouseDelta().y * axis.sensitivity;
        case InputAxisSource::Keys: return RawKeyAxis(axis);
    }
    return 0.0f;
}

// Runs once per frame, because each call moves the values by a time step. With sensitivity 3 and a
// step of 0.02 s, a held key moves the value by 0.06 per frame.
void InputSystem::UpdateAxes(float deltaSeconds) {
    for (AxisState& state : axes_) {
        const float target = RawValue(state);
        const InputAxis& axis = state.settings;
        if (axis.source != InputAxisSource::Keys) {
            // A mouse movement belongs to its frame alone; smoothing would carry it into later
            // frames.
            state.value = target;
        } else if (target == 0.0f) {
            state.value = Mathf::MoveTowards(state.value, 0.0f, axis.gravity * deltaSeconds);
        } else {
            // A negative product means the value still points the other way. From 0.6 with target
            // -1, snap drops it to 0 and the next line takes it to -0.06 in the same frame;
            // without snap it would only fall to 0.54.
            if (axis.snap && state.value * target < 0.0f) state.value = 0.0f;
            state.value = Mathf::MoveTowards(state.value, target, axis.sensitivity * deltaSeconds);
        }
    }
}

float InputSystem::Axis(const std::string& name) {
    const AxisState* state = FindAxis(name);
    return state ? state->value : 0.0f;
}

// Computed on the call, so it needs no axis update: an axis added in mid-frame answers here at
// once, while Axis stays 0 until the next SampleInput.
float InputSystem::AxisRaw(const std::string& name) {
    const AxisState* state = FindAxis(name);
    return state ? RawValue(*state) : 0.0f;
}

// Asks the query about each positive key and stops at the first yes, so either key can report a
// press or release on its own, whatever the other is doing. Negative keys never count. An unknown
// name answers false.
template <class Query>
bool InputSystem::ButtonQuery(const std::string& name, Query query) {
    const AxisState* state = FindAxis(name);
    if (!state) return false;
    const InputAxis& axis = state->settings;
    for (KeyCode key : {axis.positiveKey, axis.altPositiveKey})
        if (key != KeyCode::None && query(static_cast<int>(key))) return true;
    return false;
}

bool InputSystem::Button(const std::string& name) {
    return ButtonQuery(name, [this](int code) { return frame_.KeyHeld(code); });
}

bool InputSystem::ButtonDown(const std::string& name) {
    return ButtonQuery(name, [this](int code) { return frame_.KeyDown(code); });
}

bool InputSystem::ButtonUp(const std::string& name) {
    return ButtonQuery(name, [this](int code) { return frame_.KeyUp(code); });
}

}  // namespace engine
