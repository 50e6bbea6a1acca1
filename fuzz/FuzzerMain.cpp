// libFuzzer's entry for one target, named at compile time (POOLHALL_FUZZ_TARGET):
// a broken check stops the fuzzer as a crash does, keeping the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/entries/FuzzTargets.h"

namespace {

const FuzzTarget& Target() {
    static const FuzzTarget* target = FindFuzzTarget(POOLHALL_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target named %s\n", POOLHALL_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = Target().entry(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", Target().name, fault.c_str());
        std::abort();
    }
    return 0;
}
