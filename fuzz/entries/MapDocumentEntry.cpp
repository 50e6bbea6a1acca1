#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapDocument.h"
#include "Scripts/MapModel/PoolMapQuickReader.h"
#include "Scripts/MapModel/PoolMapTreeReader.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

const std::string kName = "fuzz/map.json";

// Empty when the tree reader reads whatever the quick reader takes to the
// same map, which the written texts show to the last bit.
std::string QuickReaderFault(const std::string& text) {
    const std::shared_ptr<PoolMapData> quick = PoolMapQuickReader::Read(text);
    if (!quick) return {};
    PoolMapData tree;
    if (!PoolMapTreeReader::Read(text, tree).empty()) return "the quick reader takes what the tree reader refuses";
    if (PoolMapDocument::ToJson(tree) != PoolMapDocument::ToJson(*quick))
        return "the quick reader reads another map than the tree reader";
    return {};
}

}  // namespace

// A document the reader accepts is one the writers can write, and its text
// reads back to the same map.
std::string FuzzMapDocument(std::string_view bytes) {
    FuzzRun::Begin();
    const std::string text(bytes);
    if (std::string fault = QuickReaderFault(text); !fault.empty()) return fault;
    const std::shared_ptr<PoolMapData> map = PoolMapDocument::FromJson(text, kName);
    if (!map) return FuzzRun::RefusalFault(kName);
    if (!PoolMapDocument::CanWrite(*map, kName)) return "an accepted map is refused by the writer";
    const std::string written = PoolMapDocument::ToJson(*map);
    const std::shared_ptr<PoolMapData> again = PoolMapDocument::FromJson(written, kName);
    if (!again) return "the written text of an accepted map is refused";
    if (PoolMapDocument::ToJson(*again) != written) return "an accepted map changes when written and read back";
    return {};
}
