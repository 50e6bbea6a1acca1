#pragma once

#include <vector>

#include "Song.h"

// The game's music loops, in the order of the sound manager's music list.
class MusicBook {
public:
    static std::vector<Song> Songs();

private:
    static Song Title();
    static Song Poolside();
    static Song Splash();
    static Song Sunlight();
};
