#pragma once

#include "Song.h"
#include "StereoMix.h"

// Renders a song into a seamless loop: the song is played twice through one
// continuous mix (so notes and the reverb ring on across the bar line), and
// the second pass is kept; its start already holds the tails of its own end.
class SongRenderer {
public:
    static StereoMix Render(const Song& song);

private:
    static void PlayPass(const Song& song, StereoMix& mix, float passStart);
    static void PlayBar(const Song& song, int barIndex, StereoMix& mix, float barStart);
    static void PlayDrums(const Song& song, StereoMix& mix, float barStart, int barIndex);
};
