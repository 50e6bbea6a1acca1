#pragma once

#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// The last map document parsed and its map. Retrying a stage reads the same
// text again; the memo hands out a fresh copy of its map instead of parsing
// it a second time (the builder may change the copy it keeps). Any other
// text is parsed, and remembered when it is a good map.
class ParsedDocumentMemo {
public:
    // The map of the text, or nullptr (logged, naming documentName) when the
    // text is not a well-formed map document.
    std::shared_ptr<PoolMapData> Parse(const std::string& text, const std::string& documentName);

private:
    std::string text_;
    std::shared_ptr<const PoolMapData> map_;
};
