/*
 * Draws the leaves of a node tree into a flat character buffer and returns it as text.
 * BuildDebugText makes the blank buffer, DrawAllNodes walks the tree and gives each leaf its frame
 * and then its label, and ToText cuts the buffer into lines. Drawing goes through Set, which drops
 * characters outside the picture, so the other methods do no bounds checks.
 */
#include "Scripts/Diagnostics/BSPDebugView.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "Scripts/Diagnostics/RoomLetter.h"

namespace {

// The same cells with non-negative sizes, so that xMax and yMax are the
// exclusive high edges.
engine::RectInt Normalised(const engine::RectInt& r) {
    const int x0 = std::min(r.x, r.x + r.width);
    const int y0 = std::min(r.y, r.y + r.height);
    return {x0, y0, std::abs(r.width), std::abs(r.height)};
}

}  // namespace

BSPDebugView::BSPDebugView(int width, int height) : width(width), height(height) {}

std::string BSPDebugView::BuildDebugText(const std::shared_ptr<BSPNode>& root) const {
    // A negative size counts as zero here, so that the product cannot wrap round to a huge count.
    CharGrid map(static_cast<size_t>(std::max(0, width)) * std::max(0, height), ' ');
    DrawAllNodes(root, map);
    return ToText(map);
}

void BSPDebugView::DrawAllNodes(const std::shared_ptr<BSPNode>& node, CharGrid& map) const {
    if (!node) return;
    if (IsLeaf(*node)) {
        DrawNodeRect(*node, map);
        WriteLabel(*node, map);
    }
    // A leaf has two null children, so both calls return at once; an inner node draws nothing
    // itself.
    DrawAllNodes(node->left, map);
    DrawAllNodes(node->right, map);
}

void BSPDebugView::DrawNodeRect(const BSPNode& node, CharGrid& map) const {
    const engine::RectInt r = Normalised(node.rect);
    // The high edges are exclusive: x = 2 with width 5 fills columns 2 to 6, so right is 6.
    const int top = r.yMax() - 1, right = r.xMax() - 1;
    for (int x = r.xMin(); x < r.xMax(); ++x) {
        Set(map, x, r.yMin(), '-');
        Set(map, x, top, '-');
    }
    for (int y = r.yMin(); y < r.yMax(); ++y) {
        Set(map, r.xMin(), y, '|');
        Set(map, right, y, '|');
    }
    // The corners go last, over the dashes and bars that both ran through them.
    Set(map, r.xMin(), r.yMin(), '+');
    Set(map, right, r.yMin(), '+');
    Set(map, r.xMin(), top, '+');
    Set(map, right, top, '+');
}

void BSPDebugView::WriteLabel(const BSPNode& node, CharGrid& map) const {
    // Boxes under five cells have no inside wide enough for a label.
    if (node.rect.width < 5 || node.rect.height < 5) return;
    const engine::RectInt r = Normalised(node.rect);
    const int cx = (r.xMin() + r.xMax()) / 2;
    const int cy = (r.yMin() + r.yMax()) / 2;
    // Lines print from high y to low, so cy + 1 puts the number above the letter.
    WriteString(map, cx, cy + 1, std::to_string(node.nodeNo));
    WriteString(map, cx, cy, std::string(1, GetRoomChar(node.roomType)));
    WriteString(map, cx, cy - 1, fmt::format("L{}", node.level));
}

char BSPDebugView::GetRoomChar(RoomType type) {
    return RoomLetter(type).value_or('?');
}

void BSPDebugView::WriteString(CharGrid& map, int cx, int y, const std::string& text) const {
    // Integer halves lean left for even lengths: around cx = 10, both two and three characters
    // start at 9.
    const int start = cx - static_cast<int>(text.size()) / 2;
    for (size_t i = 0; i < text.size(); ++i) Set(map, start + static_cast<int>(i), y, text[i]);
}

void BSPDebugView::Set(CharGrid& map, int x, int y, char c) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    map[static_cast<size_t>(x) + static_cast<size_t>(y) * width] = c;
}

std::string BSPDebugView::ToText(const CharGrid& map) const {
    std::string text;
    for (int y = height - 1; y >= 0; --y) {
        text.append(map.begin() + static_cast<ptrdiff_t>(y) * width,
                    map.begin() + static_cast<ptrdiff_t>(y + 1) * width);
        text += '\n';
    }
    return text;
}

bool BSPDebugView::IsLeaf(const BSPNode& node) {
    return !node.left && !node.right;
}
