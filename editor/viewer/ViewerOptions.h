#pragma once

#include <optional>
#include <string>
#include <vector>

// The viewer's command line: which map to show and how, checked as a whole
// before anything starts.
//   viewer --stage N | --map NAME | --file PATH
//          [--screenshot PATH] [--frames N] [--width W] [--height H]
//          [--eye X,Y,Z --look X,Y,Z] [--walk]
//          [--pool-view K] [--ride K [--ride-seconds S]]
struct ViewerOptions {
    // SDL opens no window wider or taller than this.
    static constexpr int kMaxWindowSide = 16384;

    bool help = false;
    int stage = 0;
    std::string map;
    std::string file;
    std::string screenshot;  // render, save this PNG and exit
    int frames = 0;          // frames to run before the screenshot (or at all)
    bool hasEye = false;     // --eye X,Y,Z --look X,Y,Z: a camera of one's own
    bool hasLook = false;
    float eye[3] = {0, 0, 0};
    float look[3] = {0, 0, 0};
    bool walk = false;         // the player walks the map instead of the free-fly camera
    int poolView = -1;         // the camera over large pool K, looking at its slides
    int ride = -1;             // the player rides slide K (walks the map)
    float rideSeconds = 9.0f;  // into the ride before the screenshot
    int width = 1280;
    int height = 720;

    // The options of args (without the program name), or nothing with the
    // reason in error.
    static std::optional<ViewerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
