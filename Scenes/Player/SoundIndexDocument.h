#pragma once

#include <string>
#include <vector>

// The lines of a sound index document: "index<TAB>resource path", any words
// after the path being a description, "#" starting a comment line. Indices
// are the clip slots the game addresses, so they are bounded: a line whose
// index is not a whole number in 0..kMaxIndex, that has no path, whose path
// leaves the resource store, or that repeats an index, is refused with an
// error naming the document and the line, and the other lines still count.
class SoundIndexDocument {
public:
    static constexpr int kMaxIndex = 255;

    struct Entry {
        int index = 0;
        std::string path;
    };

    // The good entries, in the order of their lines.
    static std::vector<Entry> Parse(const std::string& text, const std::string& documentName);
};
