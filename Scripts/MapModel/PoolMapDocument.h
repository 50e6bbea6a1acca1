#pragma once

#include <memory>
#include <string>

#include "Scripts/MapModel/PoolMapData.h"

// The JSON form of a map, shared by every reader and writer of stage and map
// documents: one object with the map's fields in declaration order; records
// as objects of their fields; cells and 2D vectors {"x","y"}, 3D vectors
// {"x","y","z"}, rotations {"x","y","z","w"}, rectangles
// {"x","y","width","height"}; enumerations as their integer codes; an absent
// partition child as null.
class PoolMapDocument {
public:
    // The indented (2 spaces) UTF-8 document text.
    static std::string ToJson(const PoolMapData& map);

    // The map of a document, or nullptr with an error naming documentName and
    // the fault when the text is not a well-formed map (not JSON, a missing or
    // mistyped member, a grid of the wrong size, a cell outside the grid, a
    // negative size): consumers index the grids with the cells they read.
    static std::shared_ptr<PoolMapData> FromJson(const std::string& text, const std::string& documentName);
};
