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
    // The indented (2 spaces) UTF-8 document text. Writers ask CanWrite first:
    // a map FromJson would refuse has no faithful text.
    static std::string ToJson(const PoolMapData& map);

    // The map of a document, or nullptr with an error naming documentName and
    // the fault when the text is not a well-formed map (not JSON, a missing or
    // mistyped member, a number beyond its type, a grid of the wrong size, a
    // cell outside the grid, a record beyond PoolMapLimits): consumers index
    // the grids with the cells they read and build whatever the records ask for.
    static std::shared_ptr<PoolMapData> FromJson(const std::string& text, const std::string& documentName);

    // True when FromJson would read map's text back; otherwise false with an
    // error naming documentName and the fault (a number that is not finite,
    // a name that is not UTF-8, a record beyond the limits).
    static bool CanWrite(const PoolMapData& map, const std::string& documentName);
};
