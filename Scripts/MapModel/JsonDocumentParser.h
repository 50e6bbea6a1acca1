#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Parses document text into a JSON tree without letting the JSON library's
// exceptions out. A fault names the member the parser stopped in, in the
// form the document readers use ("slides[0].points[3].x"), because a number
// too large for any float stops the parse before a reader could see it.
class JsonDocumentParser {
public:
    // The tree of text, or nothing with fault set to why not: "<member> is
    // <text>, outside the float range" for a number beyond every float,
    // "<member> nests deeper than 256 levels", or "not JSON (<the parser's
    // message>)" for anything else.
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string& fault);
};
