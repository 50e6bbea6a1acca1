#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fuzz targets' bodies. Each feeds the bytes to one reader of what the
// game is given (documents, fonts, sound files) and checks what came back;
// it returns empty when everything held, otherwise what broke. The fuzzers
// (fuzz/FuzzerMain.cpp) stop on a non-empty answer as on a crash, and the
// test suite replays every kept input through the same functions.
using FuzzEntry = std::string (*)(std::string_view bytes);

struct FuzzTarget {
    const char* name;  // also the folder of its inputs under fuzz/corpus and fuzz/regressions
    FuzzEntry entry;
};

const std::vector<FuzzTarget>& FuzzTargets();
// None for a name that is no target.
const FuzzTarget* FindFuzzTarget(std::string_view name);

std::string FuzzMapDocument(std::string_view bytes);
std::string FuzzMapBuilder(std::string_view bytes);
std::string FuzzSlideMaterial(std::string_view bytes);
std::string FuzzSoundIndex(std::string_view bytes);
std::string FuzzFont(std::string_view bytes);
std::string FuzzWaveClip(std::string_view bytes);
std::string FuzzOggClip(std::string_view bytes);
