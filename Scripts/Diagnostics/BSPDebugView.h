#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/MapModel/BSPNode.h"
#include "Scripts/MapModel/RoomType.h"

// Draws the leaves of a partition tree as framed boxes on a character grid,
// one character per cell, North at the top, each leaf labelled with its
// number, room letter and floor level. Used for the generator's log.
class BSPDebugView {
public:
    BSPDebugView(int width, int height);

    // The picture as `height` lines of `width` characters, each ending with
    // a line feed; a null root gives a blank picture.
    std::string BuildDebugText(const std::shared_ptr<BSPNode>& root) const;

    int width;
    int height;

private:
    // Characters addressed [x, y], y being the grid's z; index x + y * width.
    using CharGrid = std::vector<char>;

    void DrawAllNodes(const std::shared_ptr<BSPNode>& node, CharGrid& map) const;
    void DrawNodeRect(const BSPNode& node, CharGrid& map) const;
    void WriteLabel(const BSPNode& node, CharGrid& map) const;
    static char GetRoomChar(RoomType type);
    void WriteString(CharGrid& map, int cx, int y, const std::string& text) const;
    void Set(CharGrid& map, int x, int y, char c) const;
    std::string ToText(const CharGrid& map) const;
    static bool IsLeaf(const BSPNode& node);
};
