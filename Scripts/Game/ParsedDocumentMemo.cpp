/*
 * Compares whole texts rather than names, so a changed document is parsed anew, and a failed parse
 * leaves the remembered map in place.
 */
#include "Scripts/Game/ParsedDocumentMemo.h"

#include "Scripts/MapModel/PoolMapDocument.h"

std::shared_ptr<PoolMapData> ParsedDocumentMemo::Parse(const std::string& text, const std::string& documentName) {
    // Before the first good parse text_ is empty and would match an empty text, hence the test of
    // map_.
    if (map_ && text == text_) return std::make_shared<PoolMapData>(*map_);
    std::shared_ptr<PoolMapData> parsed = PoolMapDocument::FromJson(text, documentName);
    if (!parsed) return nullptr;
    text_ = text;
    map_ = std::make_shared<const PoolMapData>(*parsed);
    return parsed;
}
