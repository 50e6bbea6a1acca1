#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/internal/InputFrameState.h"
#include "engine/input/internal/RawInputEvent.h"

namespace engine {

// The input facility: collects the window's keyboard, mouse and touch
// events and turns them, once a frame in the input phase, into the state
// the Input queries report for that whole frame; then it hands the player
// input components their action values.
//
// Events the window delivers in a frame are seen in that same frame, in
// whatever order the modules were added: before latching, the input system
// asks the render system to pump the window's events (pumping twice in a
// frame is harmless: the second finds little or nothing). Events arriving
// after the input phase (simulation calls, late window events) are seen
// from the next frame.
//
// Start it with InputSystem::Init(), which adds it to the running engine.
// Headless (no window), drive it with the Simulate calls.
class InputSystem final : public EngineModule {
public:
    // Adds the system to the running engine; a second call returns the one running.
    static InputSystem* Init();
    // The system of the running engine, or none.
    static InputSystem* Current();

    InputSystem();
    ~InputSystem() override;

    // Simulated devices, seen from the next frame on, as if the window had
    // sent the events in this order. A press and its release queued for the
    // same frame show as pressed in one frame and released in the next.
    // byTouch: an on-screen control presses the key for a finger, which is
    // no use of the keyboard (touch stays the input in use).
    static void SimulateKey(KeyCode key, bool down, bool byTouch = false);
    static void SimulateMouseButton(int button, bool down);
    // Moves the pointer by delta pixels (y up), or to a position.
    static void SimulateMouseMove(const glm::vec2& delta);
    static void SimulateMousePosition(const glm::vec2& position);
    static void SimulateMouseScroll(const glm::vec2& delta);
    // Began puts the finger down at position; Moved moves it there; Ended or
    // Canceled lifts it (at position). finger is the device's identity for
    // the finger, not the fingerId the queries report.
    static void SimulateTouch(int finger, TouchPhase phase, const glm::vec2& position);
    // The window lost focus: keys and buttons are released, touches canceled.
    static void SimulateFocusLost();

    // The input manager's axes: "Horizontal" (A/D, arrows), "Vertical"
    // (S/W, arrows), "Mouse X", "Mouse Y" (0.1 per pixel) and the button
    // "Jump" (Space). DefineAxis adds one or replaces the one of that name.
    void DefineAxis(const InputAxis& axis);
    float Axis(const std::string& name);
    float AxisRaw(const std::string& name);
    bool Button(const std::string& name);
    bool ButtonDown(const std::string& name);
    bool ButtonUp(const std::string& name);

    const InputFrameState& frame() const { return frame_; }
    // Touch is the input in use: always on a device with only a touch
    // screen, elsewhere when a finger was used after the keyboard and mouse.
    bool touchInUse() const;
    // A device with only a touch screen (a phone); the platform's answer
    // unless set (tests, tools that stand in for a phone).
    bool touchOnly() const { return touchOnly_; }
    void SetTouchOnly(bool touchOnly) { touchOnly_ = touchOnly; }
    // The window's size in pixels (the default window size headless).
    glm::vec2 screenSize() const;

    // Queues an event for the next input phase.
    void Enqueue(const RawInputEvent& event);

    // EngineModule.
    void SampleInput() override;
    void Shutdown() override;

private:
    struct AxisState {
        InputAxis settings;
        float value = 0.0f;
    };

    static InputSystem* Require(const char* caller);
    void ListenToWindow();
    void StopListening();
    void UpdateAxes(float deltaSeconds);
    float RawKeyAxis(const InputAxis& axis) const;
    float RawValue(const AxisState& state) const;
    AxisState* FindAxis(const std::string& name);
    template <class Query>
    bool ButtonQuery(const std::string& name, Query query);

    InputFrameState frame_;
    std::vector<RawInputEvent> queue_;
    std::vector<AxisState> axes_;
    std::set<std::string> reportedUnknownAxes_;
    glm::vec2 queuedPointer_{0.0f};  // where the simulated pointer will be
    int windowListener_ = 0;
    bool touchOnly_;
};

}  // namespace engine
