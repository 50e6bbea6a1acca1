#pragma once

#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// Reads any document text through a JSON tree, member by member in
// declaration order, so that a document that is not a well-formed map is
// refused with its first fault named. (PoolMapQuickReader takes the plain
// documents faster; this reader decides every other one.)
class PoolMapTreeReader {
public:
    // Empty when text holds a map, read into map; otherwise the fault, naming
    // the member at fault: "slides[0].points[3].z is a string, expected a
    // number", "goalCell is missing", "not JSON (...)". The limits of
    // PoolMapLimits are not checked here.
    static std::string Read(const std::string& text, PoolMapData& map);
};
