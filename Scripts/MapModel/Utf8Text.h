#pragma once

#include <string_view>

class Utf8Text {
public:
    // True for well-formed UTF-8 (no overlong forms, surrogates or code
    // points past U+10FFFF), which is all the JSON text of a document may hold.
    static bool IsWellFormed(std::string_view text);
};
