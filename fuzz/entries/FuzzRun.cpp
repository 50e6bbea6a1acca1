/*
 * Works through the engine's one debug log, so Begin must run before the reader and RefusalFault
 * after it.
 */
#include "fuzz/entries/FuzzRun.h"

#include "engine/core/Log.h"

void FuzzRun::Begin() {
    engine::Debug::SetEcho(false);
    engine::Debug::Clear();
}

std::string FuzzRun::RefusalFault(const std::string& documentName) {
    if (engine::Debug::Contains(documentName, engine::LogLevel::Error)) return {};
    return "refused without an error naming " + documentName;
}
