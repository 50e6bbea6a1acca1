#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A label whose words follow the input in use (Input::touchInUse): one
// text for the keyboard and mouse, another for the touch screen, so that a
// phone player is never told to press Shift.
class InputHint : public engine::Behaviour<InputHint> {
public:
    engine::Ref<engine::Text> label;
    std::string keyboardText;
    std::string touchText;

    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};
