#pragma once

#include <string>

#include "engine/render/WindowSettings.h"

// The game's command line, for developers and offscreen checks; a player
// starts the game with none.
//   --stage N          start in the game scene on stage N
//   --show WHAT        drive the front end to title, select, loading, stage,
//                      menu or clear before the screenshot
//   --screenshot PATH  save the last frame as a PNG
//   --frames N         run N frames of 1/60 s, then quit
//   --size WxH         window size in pixels
//   --dev              developer tools: the map picker button, F3 debug line
//   --headless         no window (with --frames)
//   --gl es|core       ask for GLES 3.0 (as phones have) or GL 3.3 core first
//                      (default: POOLHALL_GL, else core)
struct GameOptions {
    int stage = 0;
    std::string show;
    std::string screenshot;
    int frames = 0;
    int width = 1280;
    int height = 720;
    bool developer = false;
    bool headless = false;
    engine::GLApi glApi = engine::GLApi::Default;

    // Unknown or malformed flags are reported and make ok false.
    static GameOptions Parse(int argc, char** argv, bool& ok);
};
