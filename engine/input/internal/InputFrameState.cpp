/*
 * Replays queued raw events onto the lasting held state, one frame per Advance call. BeginFrame
 * first clears what belongs to the previous frame, then each event goes through Apply, whose
 * handlers return false when their control has already changed in this frame. Refused events go
 * back into the queue in their old order. changed_ is the record that the handlers share for this,
 * and touches_ is rebuilt from fingers_ at the end, so readers see a finished frame.
 */
#include "engine/input/internal/InputFrameState.h"

#include <algorithm>

#include "engine/input/internal/ActivityClock.h"

namespace engine {

// With down, up, down of one key queued, the first is applied, the second is refused and blocks
// the key, and the third waits without being tried. The next frame applies the up, the one after
// it the second down. Other controls' events still go through in the meantime.
void InputFrameState::Advance(std::vector<RawInputEvent>& queue) {
    BeginFrame();
    std::vector<RawInputEvent> waiting;
    std::vector<Control> blocked;  // controls with an event waiting: their later events wait too
    for (const RawInputEvent& event : queue) {
        const Control control = ControlOf(event);
        const bool mustWait = std::find(blocked.begin(), blocked.end(), control) != blocked.end();
        if (!mustWait && Apply(event)) continue;
        waiting.push_back(event);
        // Without this, a later event of the same control could be applied before the one that
        // waits.
        if (!mustWait) blocked.push_back(control);
    }
    queue = std::move(waiting);
    touches_.clear();
    for (const Finger& finger : fingers_) touches_.push_back(finger.touch);
}

// The held sets, the pointer position and the activity stamps carry over; only presses, releases
// and summed movement start afresh.
void InputFrameState::BeginFrame() {
    keysDown_.reset();
    keysUp_.reset();
    buttonsDown_.reset();
    buttonsUp_.reset();
    mouseDelta_ = glm::vec2(0.0f);
    mouseDeviceDelta_ = glm::vec2(0.0f);
    scrollDelta_ = glm::vec2(0.0f);
    changed_.clear();
    // A lifted finger has now been visible for one frame. Removing it before new events are
    // applied frees its fingerId and lets the same platform finger come down again.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : fingers_) {
        // Also ends Began after its one frame; motion applied later in this frame raises
        // Stationary to Moved.
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = glm::vec2(0.0f);
    }
}

// All finger kinds share one family, so a finger's motion queues behind its own refused lift or
// touch. Mouse motion, wheel and focus loss get id 0, and since Apply accepts them at once they
// never block.
InputFrameState::Control InputFrameState::ControlOf(const RawInputEvent& event) {
    switch (event.kind) {
        case RawInputKind::Key: return {RawInputKind::Key, event.code};
        case RawInputKind::MouseButton: return {RawInputKind::MouseButton, event.code};
        case RawInputKind::FingerDown:
        case RawInputKind::FingerMotion:
        case RawInputKind::FingerUp:
        case RawInputKind::FingerCancel: return {RawInputKind::FingerDown, event.finger};
        default: return {event.kind, 0};
    }
}

// True means the event is used up, including when it had no effect.
bool InputFrameState::Apply(const RawInputEvent& event) {
    switch (event.kind) {
        case RawInputKind::Key: return ApplyKey(event);
        case RawInputKind::MouseButton: return ApplyButton(event);
        case RawInputKind::MouseMotion: ApplyMotion(event); return true;
        case RawInputKind::MouseWheel:
            scrollDelta_ += event.delta;
            if (!event.fromTouch) NoteKeyboardMouse();
            return true;
        case RawInputKind::FingerDown: return ApplyFingerDown(event);
        case RawInputKind::FingerMotion: ApplyFingerMotion(event); return true;
        case RawInputKind::FingerUp: return ApplyFingerLift(event, TouchPhase::Ended);
        case RawInputKind::FingerCancel: return ApplyFingerLift(event, TouchPhase::Canceled);
        case RawInputKind::FocusLost: ReleaseEverything(); return true;
    }
    return true;
}

bool InputFrameState::ChangedThisFrame(const Control& control) const {
    return std::find(changed_.begin(), changed_.end(), control) != changed_.end();
}

bool InputFrameState::ApplyKey(const RawInputEvent& event) {
    // Returning true drops the event. This test comes before the once-a-frame test, so a second
    // down for a held key does not wait in the queue.
    if (!InRange(event.code) || keysHeld_[event.code] == event.down) return true;  // nothing changes
    const Control control = ControlOf(event);
    if (ChangedThisFrame(control)) return false;
    changed_.push_back(control);
    keysHeld_[event.code] = event.down;
    (event.down ? keysDown_ : keysUp_)[event.code] = true;
    // Releases don't count as use, and neither do keys pressed by on-screen controls.
    if (event.down && !event.fromTouch) NoteKeyboardMouse();
    return true;
}

bool InputFrameState::ApplyButton(const RawInputEvent& event) {
    if (!IsButton(event.code) || buttonsHeld_[event.code] == event.down) return true;
    const Control control = ControlOf(event);
    if (ChangedThisFrame(control)) return false;
    changed_.push_back(control);
    buttonsHeld_[event.code] = event.down;
    (event.down ? buttonsDown_ : buttonsUp_)[event.code] = true;
    // A click places the pointer even if no motion event came before it; mouseDelta_ is left
    // alone.
    mousePosition_ = event.position;
    if (event.down && !event.fromTouch) NoteKeyboardMouse();
    return true;
}

// Several motions in one frame add up, while the position is simply the latest. Motion made up
// from touches reaches mouseDelta_ but not mouseDeviceDelta_, and a zero delta doesn't count as
// use of the mouse.
void InputFrameState::ApplyMotion(const RawInputEvent& event) {
    mousePosition_ = event.position;
    mouseDelta_ += event.delta;
    if (event.fromTouch) return;
    mouseDeviceDelta_ += event.delta;
    if (event.delta != glm::vec2(0.0f)) NoteKeyboardMouse();
}

// The pointer leads into fingers_, so it must not be kept across an insertion or removal there.
InputFrameState::Finger* InputFrameState::FindFinger(std::int64_t platformId) {
    for (Finger& finger : fingers_)
        if (finger.platformId == platformId) return &finger;
    return nullptr;
}

// With ids 0 and 2 taken this gives 1. A finger lifted in this frame still holds its id until the
// next BeginFrame.
int InputFrameState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!taken) return id;
    }
}

bool InputFrameState::ApplyFingerDown(const RawInputEvent& event) {
    if (Finger* existing = FindFinger(event.finger)) {
        const TouchPhase phase = existing->touch.phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return true;  // already down
        return false;  // lifted this frame: it comes down again next frame
    }
    Touch touch;
    touch.fingerId = FreeFingerId();
    touch.position = event.position;
    touch.startPosition = event.position;
    touch.phase = TouchPhase::Began;
    fingers_.push_back({event.finger, touch});
    // Makes a lift in the same frame wait, so the Began phase is seen.
    changed_.push_back(ControlOf(event));
    NoteTouch();
    return true;
}

void InputFrameState::ApplyFingerMotion(const RawInputEvent& event) {
    Finger* finger = FindFinger(event.finger);
    if (!finger || event.position == finger->touch.position) return;
    Touch& touch = finger->touch;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return;
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    // A finger that came down in this frame stays Began even when it moves; the movement still
    // shows in deltaPosition.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
    NoteTouch();
}

// A lift for an unknown or already lifted finger is dropped, and one for a finger that came down
// in this frame waits. The last stretch of movement is counted: lifted at (12, 10) after (10, 10),
// the finger adds (2, 0) to its delta.
bool InputFrameState::ApplyFingerLift(const RawInputEvent& event, TouchPhase phase) {
    Finger* finger = FindFinger(event.finger);
    if (!finger || finger->touch.phase == TouchPhase::Ended || finger->touch.phase == TouchPhase::Canceled) return true;
    if (ChangedThisFrame(ControlOf(event))) return false;
    Touch& touch = finger->touch;
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    touch.phase = phase;
    changed_.push_back(ControlOf(event));
    return true;
}

// The window lost the keyboard and the pointer: nothing it held is held any more.
void InputFrameState::ReleaseEverything() {
    // Merged rather than assigned, to keep releases already seen in this frame, and done before
    // the held bits are cleared because they name what gets released.
    keysUp_ |= keysHeld_;
    keysHeld_.reset();
    buttonsUp_ |= buttonsHeld_;
    buttonsHeld_.reset();
    for (Finger& finger : fingers_)
        if (finger.touch.phase != TouchPhase::Ended) finger.touch.phase = TouchPhase::Canceled;
}

// Both stamps come from the same clock, so the larger one tells which kind of device was used
// last.
void InputFrameState::NoteKeyboardMouse() { keyboardMouseActivity_ = ActivityClock::Next(); }
void InputFrameState::NoteTouch() { touchActivity_ = ActivityClock::Next(); }

}  // namespace engine
