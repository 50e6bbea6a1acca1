#pragma once

#include <string>
#include <vector>

// Lists the map documents of the resource store.
class PoolMapLoader {
public:
    // Names of the text resources in "Maps", sorted; empty when there are none.
    static std::vector<std::string> GetMapList();
};
