/*
 * Stores a label with two texts and, on enabling and at each update, writes the one for the input
 * in use.
 */
#include "engine/ui/InputHint.h"

#include <utility>

#include "engine/input/Input.h"

namespace engine {

void InputHint::Set(Text* label, std::string keyboardText, std::string touchText) {
    label_ = label;
    keyboardText_ = std::move(keyboardText);
    touchText_ = std::move(touchText);
}

void InputHint::Show() {
    if (label_) label_->SetText(Input::touchInUse() ? touchText_ : keyboardText_);
}

}  // namespace engine
