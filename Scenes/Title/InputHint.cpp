/*
 * Sets the label's words by the input in use, if it has a label.
 */
#include "Scenes/Title/InputHint.h"

#include "engine/input/Input.h"

void InputHint::Show() {
    if (label) label->SetText(engine::Input::touchInUse() ? touchText : keyboardText);
}
