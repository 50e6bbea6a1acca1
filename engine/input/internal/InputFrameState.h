#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/MouseButton.h"
#include "engine/input/Touch.h"
#include "engine/input/internal/RawInputEvent.h"

namespace engine {

// What the devices did in one frame: keys and mouse buttons held, pressed
// and released, the pointer's movement, the fingers on the screen, and when
// each kind of device was last used. Advance turns the events queued since
// the last frame into the next frame.
class InputFrameState {
public:
    static constexpr int kKeyCount = 256;

    // A key, button or finger that changes twice within one frame (pressed
    // and released between two frames) shows its first change in this frame;
    // its second change, and what follows for it, stay queued for the next,
    // so that every press is seen held for at least one frame.
    void Advance(std::vector<RawInputEvent>& queue);

    bool KeyHeld(int code) const { return InRange(code) && keysHeld_[code]; }
    bool KeyDown(int code) const { return InRange(code) && keysDown_[code]; }
    bool KeyUp(int code) const { return InRange(code) && keysUp_[code]; }
    bool anyKeyDown() const { return keysDown_.any() || buttonsDown_.any(); }

    bool ButtonHeld(int button) const { return IsButton(button) && buttonsHeld_[button]; }
    bool ButtonDown(int button) const { return IsButton(button) && buttonsDown_[button]; }
    bool ButtonUp(int button) const { return IsButton(button) && buttonsUp_[button]; }

    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseDelta() const { return mouseDelta_; }
    // Movement of the mouse itself, without what touches made up.
    glm::vec2 mouseDeviceDelta() const { return mouseDeviceDelta_; }
    glm::vec2 scrollDelta() const { return scrollDelta_; }

    const std::vector<Touch>& touches() const { return touches_; }

    // Activity stamps (InputSystem::NextActivityStamp) of the last use of
    // the keyboard or mouse and of the touch screen; 0 for never.
    std::uint64_t keyboardMouseActivity() const { return keyboardMouseActivity_; }
    std::uint64_t touchActivity() const { return touchActivity_; }

    static bool InRange(int code) { return code > 0 && code < kKeyCount; }
    static bool IsButton(int button) { return button >= 0 && button < kMouseButtonCount; }

private:
    struct Finger {
        std::int64_t platformId;
        Touch touch;
    };
    // What may change only once a frame: a key, a button, a finger.
    struct Control {
        RawInputKind family;
        std::int64_t id;
        bool operator==(const Control&) const = default;
    };

    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const RawInputEvent& event);
    bool ApplyKey(const RawInputEvent& event);
    bool ApplyButton(const RawInputEvent& event);
    void ApplyMotion(const RawInputEvent& event);
    bool ApplyFingerDown(const RawInputEvent& event);
    void ApplyFingerMotion(const RawInputEvent& event);
    bool ApplyFingerLift(const RawInputEvent& event, TouchPhase phase);
    void ReleaseEverything();
    bool ChangedThisFrame(const Control& control) const;
    Finger* FindFinger(std::int64_t platformId);
    int FreeFingerId() const;
    void NoteKeyboardMouse();
    void NoteTouch();
    static Control ControlOf(const RawInputEvent& event);

    std::bitset<kKeyCount> keysHeld_, keysDown_, keysUp_;
    std::bitset<kMouseButtonCount> buttonsHeld_, buttonsDown_, buttonsUp_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    glm::vec2 mouseDeviceDelta_{0.0f};
    glm::vec2 scrollDelta_{0.0f};
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<Control> changed_;
    std::uint64_t keyboardMouseActivity_ = 0;
    std::uint64_t touchActivity_ = 0;
};

}  // namespace engine
