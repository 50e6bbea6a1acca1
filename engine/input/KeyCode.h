#pragma once

namespace engine {

// Keys by physical position, so that a binding stays where it is on every
// keyboard layout: letters are named after the key at that place on a US
// layout (KeyCode::W is the key above S on an AZERTY keyboard too). The
// values are the USB HID usage codes, which are also SDL's scancodes.
enum class KeyCode {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha1 = 30, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightArrow = 79,
    LeftArrow = 80,
    DownArrow = 81,
    UpArrow = 82,
    LeftControl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightControl = 228,
    RightShift = 229,
    RightAlt = 230,
};

// The key's name ("W", "Space", "LeftShift"); "Unknown" for a value that names no key.
const char* ToString(KeyCode key);
// Whether the value names one of the keys above (None excluded).
bool IsKnownKey(KeyCode key);

}  // namespace engine
