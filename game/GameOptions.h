#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/WindowSettings.h"

// The game's command line, for developers and offscreen checks; a player
// starts the game with none. Checked as a whole before anything starts.
struct GameOptions {
    // SDL opens no window wider or taller than this.
    static constexpr int kMaxWindowSide = 16384;

    bool help = false;
    int stage = 0;
    std::string show;
    std::string screenshot;
    int frames = 0;
    int width = 1280;
    int height = 720;
    bool developer = false;
    bool headless = false;
    engine::GLApi glApi = engine::GLApi::Default;

    // The options of args (without the program name), or nothing with the
    // reason in error.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // Every option, for --help and after a bad command line.
    static std::string Usage();
};
