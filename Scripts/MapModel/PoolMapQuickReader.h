#pragma once

#include <memory>
#include <string_view>

#include "Scripts/MapModel/PoolMapData.h"

// Reads a plain document straight from its text into a map, without the
// JSON tree that PoolMapTreeReader builds, so that a stage loads sooner. A
// plain document is what the writers write: every member once and no other,
// strings without escapes, every number within its type. Whatever it takes,
// PoolMapTreeReader would read to the same map.
class PoolMapQuickReader {
public:
    // The map of text, or nullptr for any text that is not plain: the tree
    // reader then reads it and names what is wrong. The limits of
    // PoolMapLimits are not checked here.
    static std::shared_ptr<PoolMapData> Read(std::string_view text);
};
