#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// A label whose words follow the input in use (Input::touchInUse): one
// text for the keyboard and mouse, another for the touch screen, so that a
// phone player is never told to press Shift.
class InputHint final : public Behaviour<InputHint> {
public:
    InputHint() = default;
    InputHint(const InputHint& other) = default;

    // The label it writes, from its next frame on, and the words for each input.
    void Set(Text* label, std::string keyboardText, std::string touchText);

    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();

    Ref<Text> label_;
    std::string keyboardText_;
    std::string touchText_;
};

}  // namespace engine
