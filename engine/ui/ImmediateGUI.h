#pragma once

namespace engine {

// An immediate-mode interface: OnGUI runs once a frame, during the interface
// pass, and draws with the DebugGUI calls (labels in pixel rectangles). A
// component that implements it is called while it is enabled on an active
// scene object; anything else that implements it, for as long as it exists.
// Usage: class Display : public engine::Behaviour<Display>, public engine::ImmediateGUI
class ImmediateGUI {
public:
    ImmediateGUI();
    ImmediateGUI(const ImmediateGUI& other);
    ImmediateGUI& operator=(const ImmediateGUI&) = delete;
    virtual ~ImmediateGUI();

    virtual void OnGUI() = 0;

    // Those to call this frame, in the order they were made.
    static void CallAll();
};

}  // namespace engine
