#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

const std::string kName = "fuzz/map.json";

}  // namespace

// A document the reader accepts is one the writers can write, and its text
// reads back to the same map.
std::string FuzzMapDocument(std::string_view bytes) {
    FuzzRun::Begin();
    const std::shared_ptr<PoolMapData> map = PoolMapDocument::FromJson(std::string(bytes), kName);
    if (!map) return FuzzRun::RefusalFault(kName);
    if (!PoolMapDocument::CanWrite(*map, kName)) return "an accepted map is refused by the writer";
    const std::string text = PoolMapDocument::ToJson(*map);
    const std::shared_ptr<PoolMapData> again = PoolMapDocument::FromJson(text, kName);
    if (!again) return "the written text of an accepted map is refused";
    if (PoolMapDocument::ToJson(*again) != text) return "an accepted map changes when written and read back";
    return {};
}
