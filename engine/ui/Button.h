#pragma once

#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A push button: a click (a press and a release over it, by mouse or by
// finger) calls the onClick listeners in the order they were added, once,
// while the button is interactable. It tints its target graphic (the
// graphic on its own object unless another is set) for its state.
//     button->onClick().AddListener([this] { ButtonStart(); });
class Button final : public Behaviour<Button, Selectable> {
public:
    Button() = default;
    Button(const Button& other) = default;  // settings and listeners

    UIEvent<>& onClick() { return onClick_; }
    const UIEvent<>& onClick() const { return onClick_; }
    // Shorthand for onClick().AddListener.
    void AddListener(std::function<void()> listener) { onClick_.AddListener(std::move(listener)); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
